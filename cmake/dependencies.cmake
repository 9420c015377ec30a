# Every library comes from a Debian package named in packages.txt.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(pango REQUIRED IMPORTED_TARGET pangocairo fontconfig)
pkg_check_modules(fontsubset REQUIRED IMPORTED_TARGET harfbuzz-subset)
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(jpeg REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(json REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(secret REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
