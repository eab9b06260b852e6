#pragma once

// The decode library's C interface. Results are kept per calling thread until FreeAllocateMemory;
// an index outside 0..n-1 of the last DecodePictureFile gives 0 / null and fills nothing.
#if defined(TAVOK_BUILDING_LIBRARY)
#define TAVOK_EXPORT __attribute__((visibility("default")))
#else
#define TAVOK_EXPORT
#endif

extern "C" {
// Decodes every QR Code symbol in the picture file (UTF-8 path; BMP, GIF, JPEG, PNG or TIFF by content).
// n >= 1 symbols, 0 none, -1 no such file, -2 read error, -3 not a decodable picture,
// -4 cannot be opened (in use / no access), -5 out of memory.
TAVOK_EXPORT int DecodePictureFile(const char* path);
// Version 1..40.
TAVOK_EXPORT int GetDecodeVersion(int index);
// Error-correction level: 0 L, 1 M, 2 Q, 3 H.
TAVOK_EXPORT int GetDecodeLevel(int index);
// Data as zero-terminated UTF-8, valid until FreeAllocateMemory.
TAVOK_EXPORT const char* GetDecodeDataString(int index);
// Fills points[0..7] with x0, y0, x1, y1, x2, y2, x3, y3 of the corners P0 top-left, P1 top-right,
// P2 bottom-right, P3 bottom-left of the symbol as its finder patterns orient it; 1 filled, 0 not.
TAVOK_EXPORT int GetSymbolePosition(int index, int* points);
// Releases the results of the calling thread's last DecodePictureFile.
TAVOK_EXPORT void FreeAllocateMemory();
}
