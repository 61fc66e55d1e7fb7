set(KELVARO_PACKAGE_ID "com.kavrenta.kelvaro" CACHE STRING "The application's package identifier")
set(KELVARO_PACKAGE_PART_JAPAN "jp.dravik" CACHE STRING "What the Japanese publisher's package identifier contains")
set(KELVARO_PACKAGE_PART_USA "us.dravik" CACHE STRING "What the American publisher's package identifier contains")
string(TIMESTAMP now "%Y%m%d_%H%M%S" UTC)
set(KELVARO_BUILD_TIME ${now} CACHE STRING "The build's time stamp; by default when the build folder was made")

file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/settings/app_info_settings.h CONTENT [[
#define KELVARO_BUILD_TIME "@KELVARO_BUILD_TIME@"
#define KELVARO_PACKAGE_ID "@KELVARO_PACKAGE_ID@"
#define KELVARO_PACKAGE_PART_JAPAN "@KELVARO_PACKAGE_PART_JAPAN@"
#define KELVARO_PACKAGE_PART_USA "@KELVARO_PACKAGE_PART_USA@"
]])
set_property(SOURCE general/app_info.cpp APPEND PROPERTY INCLUDE_DIRECTORIES ${CMAKE_CURRENT_BINARY_DIR}/settings)
