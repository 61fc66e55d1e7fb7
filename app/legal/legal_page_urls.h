#pragma once

#include <string>

// The legal pages among the server's addresses, in the player's language where there is a choice. The consent
// picks them, so they sit with it, a floor above the rest of the addresses.
namespace App::Network::NetworkConfig {

std::string URL_TermOfService();
std::string URL_PrivacyPolicy();
std::string URL_SpecifiedCommercialTransactionLaw();

}  // namespace App::Network::NetworkConfig
