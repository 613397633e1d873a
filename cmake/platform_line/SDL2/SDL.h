// Stands first on the include path of everything built over the platform library, so
// only src/platform/sdl reaches SDL2 and only src/pictures FreeType, libpng and libjpeg.
#error "SDL2/SDL.h belongs to src/platform/sdl; go through the platform interface"
