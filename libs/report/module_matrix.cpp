/*
 * Walks each row once, the inner loop consuming a whole dark run, so a run never continues into
 * the next row.
 */
#include "libs/report/module_matrix.h"

namespace report {

std::vector<ModuleRun> darkRuns(const ModuleMatrix& matrix) {
    std::vector<ModuleRun> runs;
    for (int y = 0; y < matrix.size; ++y) {
        int x = 0;
        while (x < matrix.size) {
            if (!matrix.isDark(x, y)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < matrix.size && matrix.isDark(x, y))
                ++x;
            // Here x is one past the run: dark columns 2 to 4 give 5 - 2 = 3.
            runs.push_back(ModuleRun{y, first, x - first});
        }
    }
    return runs;
}

} // namespace report
