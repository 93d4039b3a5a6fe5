// Saves a settings file over and over, alternating two large versions, until
// it is killed: the helper of the test that kills a save half-way.
#include <string>

#include "ui/settings/settings_file.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::string versions[2];
    for (int v = 0; v < 2; ++v) {
        for (int i = 0; i < 4000; ++i)
            versions[v] += "[Section" + std::to_string(i) + "]\nKey=" + std::to_string(v) + "\n";
        versions[v] += "[End]\nLast=1\n";
    }
    for (unsigned long round = 0;; ++round) vetrana::SaveSettingsFile(argv[1], versions[round % 2]);
}
