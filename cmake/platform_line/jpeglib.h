// Stands first on the include path of everything built over the platform library, so
// only src/platform reaches SDL2, FreeType, libpng and libjpeg.
#error "jpeglib.h belongs to src/platform; go through the platform interface"
