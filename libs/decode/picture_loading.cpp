/*
 * Chains file reading, grey decoding and the reduced copy, and ends at the first step that yields
 * a failure or no picture.
 */
#include "picture_loading.h"

#include "grey_picture.h"
#include "picture_file.h"

namespace decode {

namespace {

constexpr int outOfMemory = -5;

} // namespace

LoadedPicture loadPicture(const char* path) {
    const PictureFile file = readPictureFile(path);
    if (file.status != 0)
        return {file.status, {}};
    GreyPicture grey = greyPictureOf(file.bytes);
    if (grey.status != 0 || grey.grey.isNull())
        return {grey.status, {}};
    SearchPicture picture = searchPictureOf(std::move(grey.grey));
    // The full picture is known to hold pixels here, so a null reduced copy means that halving it
    // failed.
    if (picture.reduced.isNull())
        return {outOfMemory, {}};
    return {0, std::move(picture)};
}

} // namespace decode
