#include "shell/program_entry.h"

int main(int argc, char** argv) {
    // The pixel edition is not part of this program yet.
    return shell::ProgramEntry(argc, argv, {});
}
