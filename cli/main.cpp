// vetrana-cli: the coil designer for scripts and batch work, running the
// window's own calculation through the same handlers.
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/apply.h"
#include "cli/options.h"
#include "cli/report.h"
#include "controls/numeric/text/text_number.h"
#include "ui/settings/settings_file.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    vetrana::cli::Options options;
    try {
        options = vetrana::cli::ParseOptions(args);
    } catch (const vetrana::cli::UsageError& e) {
        std::fprintf(stderr, "vetrana-cli: %s\n", e.message.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(vetrana::cli::HelpText(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("vetrana-cli " VETRANA_VERSION);
        return 0;
    }

    vetrana::HeadlessDesigner designer;
    if (options.settingsFile) {
        // Reals in the file use the user's regional decimal separator, as the window reads them.
        std::setlocale(LC_NUMERIC, "");
        const char separator = *std::localeconv()->decimal_point;
        std::error_code ec;
        const std::filesystem::path path(*options.settingsFile);
        const auto status = std::filesystem::status(path, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) {  // a folder on the way is closed
            std::fprintf(stderr, "vetrana-cli: --settings: '%s' cannot be read: %s\n",
                         options.settingsFile->c_str(), ec.message().c_str());
            return 2;
        }
        if (!std::filesystem::is_regular_file(status)) {
            std::fprintf(stderr, "vetrana-cli: --settings: '%s' is not a readable file\n",
                         options.settingsFile->c_str());
            return 2;
        }
        const vetrana::LoadedSettings loaded = vetrana::LoadSettingsFile(path);
        if (!loaded.unreadable.empty()) {
            std::fprintf(stderr, "vetrana-cli: --settings: '%s' cannot be read: %s\n",
                         options.settingsFile->c_str(), loaded.unreadable.c_str());
            return 2;
        }
        if (loaded.tooLarge) {
            std::fprintf(stderr,
                         "vetrana-cli: --settings: '%s' is too large to be a settings file\n",
                         options.settingsFile->c_str());
            return 2;
        }
        designer.Start([&](vetrana::TCalcState& s) {
            return vetrana::ReadSettings(loaded.file, s, separator == ',' ? ',' : '.');
        });
    } else {
        designer.Start();
    }
    for (const auto& action : options.actions) vetrana::cli::Apply(designer, action);

    const std::string report =
        options.json ? vetrana::cli::JsonReport(designer) : vetrana::cli::TextReport(designer);
    std::fputs(report.c_str(), stdout);
    return 0;
}
