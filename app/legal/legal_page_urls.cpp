/*
 * Passes on three page addresses of the consent control; the one for commercial transactions is
 * the same whatever language is saved.
 */
#include "app/legal/legal_page_urls.h"

#include "app/legal/consent_control.h"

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
