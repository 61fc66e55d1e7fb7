# Third-party libraries, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.4-c++)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz libunibreak)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
