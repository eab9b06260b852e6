/*
 * Hands the arguments and the pixel edition's start function to shell::ProgramEntry.
 */
#include "pixel/window/pixel_edition_start.h"
#include "shell/program_entry.h"

int main(int argc, char** argv) {
    return shell::ProgramEntry(argc, argv, pixelwindow::StartPixelEdition);
}
