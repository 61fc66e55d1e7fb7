# The build settings of the server connection. The default hosts are reserved names that never resolve.

set(KELVARO_APP_SECRET 00000000000000000000000000000000 CACHE STRING "Sent to the game's servers as X-APP-SECRET")

foreach(server PRODUCTION STAGING QA DEVELOPMENT FEATURE IBT PT)
    string(TOLOWER ${server} host)
    set(KELVARO_API_${server} https://${host}.api.kelvaro.invalid CACHE STRING "API base address, without a final /")
endforeach()
set(KELVARO_API_LOCAL http://localhost:3000 CACHE STRING "API base address on the developer's machine")
set(KELVARO_DOWNLOAD_SITE https://download.kelvaro.invalid CACHE STRING "Serves master data and sound packs")

set(KELVARO_OFFICIAL_SITE https://www.kelvaro.invalid CACHE STRING "The official site")
set(KELVARO_LEGAL_SITE https://legal.kelvaro.invalid CACHE STRING "The site of the legal pages")
set(KELVARO_SUPPORT_PAGE_JAPAN https://support.kelvaro.invalid/faq/ CACHE STRING "The Japanese support page")
set(KELVARO_SUPPORT_PAGE https://support.kelvaro.invalid/help/ CACHE STRING "The international support page")
set(KELVARO_STORE_PAGE "" CACHE STRING "The store page of the platform being built for; the desktop has none")
set(KELVARO_STORE_PAGE_JAPAN "" CACHE STRING "The store page of the Japanese company's build")

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in ${PROJECT_BINARY_DIR}/generated/app/network/settings.h @ONLY)
