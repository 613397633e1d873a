// Stands first on the include path of everything built over the platform library, so
// only src/platform/sdl reaches SDL2 and only src/pictures FreeType, libpng and libjpeg.
#error "ft2build.h belongs to src/pictures; go through the picture library"
