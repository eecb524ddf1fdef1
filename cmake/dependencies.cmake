find_package(PkgConfig REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)

# The libraries that only the engine may see.
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet freetype2 openal libcurl stb)

# The interface's font is packaged from the system's copy, and never committed.
find_file(VELMARIN_FONT NotoSansCJK-Bold.ttc REQUIRED
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/noto noto-cjk google-noto-cjk)
file(MAKE_DIRECTORY ${PROJECT_SOURCE_DIR}/assets/fonts)
file(CREATE_LINK ${VELMARIN_FONT} ${PROJECT_SOURCE_DIR}/assets/fonts/interface.ttc SYMBOLIC)
