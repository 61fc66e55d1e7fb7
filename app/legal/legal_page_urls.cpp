// Defined beside the consent that picks the pages, which sits a floor above the server's addresses.
#include "app/legal/consent_control.h"
#include "app/network/network_config.h"

namespace App::Network::NetworkConfig {

std::string URL_TermOfService() {
    return Legal::ConsentControl::termsOfUseUrl();
}

std::string URL_PrivacyPolicy() {
    return Legal::ConsentControl::privacyPolicyUrl();
}

std::string URL_SpecifiedCommercialTransactionLaw() {
    return Legal::ConsentControl::notationBasedOnActUrl();
}

}  // namespace App::Network::NetworkConfig
