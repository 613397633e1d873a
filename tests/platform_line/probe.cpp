// Game code reaching for a library of the platform layer; check.cmake names the header.
#include PROBE_HEADER
