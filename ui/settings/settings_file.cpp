#include "ui/settings/settings_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "controls/numeric/text/text_number.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vetrana {

namespace {

enum class Kind { Integer, Real };

// The keys in the order in which they are read and written. Scaled reals hold
// C in thousandths of a pF and the lengths in micrometres; their defaults are
// given in the stored unit.
struct Key {
    const char* section;
    const char* name;
    Kind kind;
    double defaultValue;
};
constexpr Key kKeys[] = {
    {"Position", "X", Kind::Integer, 1},
    {"Position", "Y", Kind::Integer, 1},
    {"Position", "Help X", Kind::Integer, 30},
    {"Position", "Help Y", Kind::Integer, 30},
    {"Position", "About X", Kind::Integer, 30},
    {"Position", "About Y", Kind::Integer, 30},
    {"Language", "Language", Kind::Integer, 0},
    {"LastParam", "Frecuency", Kind::Real, 100},
    {"LastParam", "C[mpF]", Kind::Real, 10000},
    {"LastParam", "Diam one Layer", Kind::Real, 5000},
    {"LastParam", "Diam Wire", Kind::Real, 500},
    {"LastParam", "Diam Multi layer", Kind::Real, 10000},
    {"LastParam", "Length Multi", Kind::Real, 10000},
    {"LastParam", "Diam Wire Multi", Kind::Real, 125},
    {"LastParam", "Wire Type1", Kind::Integer, 2},
    {"LastParam", "Wire Type Multi", Kind::Integer, 1},
};
enum KeyIndex {
    kX,
    kY,
    kHelpX,
    kHelpY,
    kAboutX,
    kAboutY,
    kLanguage,
    kFrequency,
    kC,
    kDL,
    kDW,
    kDM,
    kLM,
    kDWM,
    kWireType1,
    kWireTypeMulti
};

std::int32_t ReadInteger(const IniFile& file, KeyIndex k) {
    const Key& key = kKeys[k];
    const auto text = file.ReadString(key.section, key.name);
    const auto value = text ? ParseIniInteger(*text) : std::nullopt;
    return value.value_or(static_cast<std::int32_t>(key.defaultValue));
}

double ReadReal(const IniFile& file, KeyIndex k, char separator) {
    const Key& key = kKeys[k];
    const auto text = file.ReadString(key.section, key.name);
    const auto value = text ? ParseLocaleReal(*text, separator) : std::nullopt;
    return value.value_or(key.defaultValue);
}

double Unscale(double stored) {
    return static_cast<double>(static_cast<long double>(stored) / 1000.0L);
}
double Scale(double value) {
    return static_cast<double>(static_cast<long double>(value) * 1000.0L);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Temporaries of saves that a crash or a kill interrupted, left for an hour at least
// so that a save of another instance running now is never disturbed.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::string prefix = std::string(".") + kSettingsFileName + ".";
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || name.size() != prefix.size() + 6) continue;
        const auto written = entry.last_write_time(ec);
        if (!ec && now - written > std::chrono::hours(1)) std::filesystem::remove(entry.path(), ec);
    }
}

std::string WriteErrorMessage(const std::string& reason) {
    return std::string("Unable to write to ") + kSettingsFileName + ": " + reason;
}

}  // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
    std::string candidate(text);
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        candidate = "$" + std::string(text.substr(2));
    return TryIntFromText(candidate);
}

std::optional<double> ParseLocaleReal(std::string_view text, char separator) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string normalised;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) normalised += text[i++];
    bool digits = false;
    while (i < text.size() && IsDigit(text[i])) {
        normalised += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == separator) {
        normalised += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            normalised += text[i++];
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        normalised += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) normalised += text[i++];
        bool exponentDigits = false;
        while (i < text.size() && IsDigit(text[i])) {
            normalised += text[i++];
            exponentDigits = true;
        }
        if (!exponentDigits) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    try {
        return TCStr::TryStrToReal(normalised);
    } catch (const FloatOverflowError&) {
        return std::nullopt;  // a number beyond a double in the file is unreadable, not fatal
    }
}

std::string FormatGeneral(double value, char separator) {
    if (value == 0) return "0";
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    // buffer: d.ddddddddddddddde±x…: 15 significant digits and the exponent
    std::string digits;
    digits += buffer[0];
    digits.append(buffer + 2, 14);
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = value < 0 ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        text += digits[0];
        if (digits.size() > 1) {
            text += separator;
            text.append(digits, 1, std::string::npos);
        }
        text += 'E';
        if (exponent < 0) text += '-';
        text += std::to_string(std::abs(exponent));
    } else if (exponent < 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits + std::string(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole);
            text += separator;
            text += digits.substr(whole);
        }
    }
    return text;
}

WindowPosition ReadSettings(const IniFile& file, TCalcState& s, char separator) {
    WindowPosition window;
    window.x = ReadInteger(file, kX);
    window.y = ReadInteger(file, kY);
    s.HelpX = ReadInteger(file, kHelpX);
    s.HelpY = ReadInteger(file, kHelpY);
    s.AboutX = ReadInteger(file, kAboutX);
    s.AboutY = ReadInteger(file, kAboutY);
    // Selections outside their range are refused, so every part of the program
    // sees a language and wires it knows.
    s.Language = ReadInteger(file, kLanguage);
    if (s.Language < 0 || s.Language > 2) s.Language = 0;
    s.Fr = ReadReal(file, kFrequency, separator);  // MHz: every run starts in MHz
    s.CC = Unscale(ReadReal(file, kC, separator));
    s.DL = Unscale(ReadReal(file, kDL, separator));
    s.DW = Unscale(ReadReal(file, kDW, separator));
    s.DM = Unscale(ReadReal(file, kDM, separator));
    s.LM = Unscale(ReadReal(file, kLM, separator));
    s.DWM = Unscale(ReadReal(file, kDWM, separator));
    s.WireType1 = ReadInteger(file, kWireType1);
    if (s.WireType1 != 1 && s.WireType1 != 2) s.WireType1 = 2;
    s.WireTypeMulti = ReadInteger(file, kWireTypeMulti);
    if (s.WireTypeMulti < 1 || s.WireTypeMulti > 4) s.WireTypeMulti = 1;
    return window;
}

WindowPosition ApplySettingsDefaults(TCalcState& state) {
    return ReadSettings(IniFile{}, state, '.');
}

void WriteSettings(IniFile& file, const TCalcState& s, const WindowPosition& window,
                   char separator) {
    auto integer = [&](KeyIndex k, std::int32_t value) {
        file.WriteString(kKeys[k].section, kKeys[k].name, std::to_string(value));
    };
    auto real = [&](KeyIndex k, double value) {
        file.WriteString(kKeys[k].section, kKeys[k].name, FormatGeneral(value, separator));
    };
    integer(kX, window.x);
    integer(kY, window.y);
    integer(kHelpX, s.HelpX);
    integer(kHelpY, s.HelpY);
    integer(kAboutX, s.AboutX);
    integer(kAboutY, s.AboutY);
    integer(kLanguage, s.Language);
    real(kFrequency, static_cast<double>(static_cast<long double>(s.Fr) * s.FrScale));
    real(kC, Scale(s.CC));
    real(kDL, Scale(s.DL));
    real(kDW, Scale(s.DW));
    real(kDM, Scale(s.DM));
    real(kLM, Scale(s.LM));
    real(kDWM, Scale(s.DWM));
    integer(kWireType1, s.WireType1);
    integer(kWireTypeMulti, s.WireTypeMulti);
}

LoadedSettings LoadSettingsFile(const std::filesystem::path& path) {
    LoadedSettings loaded;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return loaded;  // missing or not a file: the defaults
    if (size > kMaxSettingsFileSize) {
        loaded.tooLarge = true;
        return loaded;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return loaded;
    std::string text;
    text.reserve(static_cast<std::size_t>(size));
    std::copy_n(std::istreambuf_iterator<char>(in), static_cast<std::size_t>(size),
                std::back_inserter(text));
    loaded.file = IniFile::Parse(text);
    return loaded;
}

void SaveSettingsFile(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec)
            throw SettingsWriteError(
                WriteErrorMessage(ec.message() + " (" + folder.string() + ")"));
    }
    // A file too large to be ours is kept aside rather than overwritten.
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxSettingsFileSize) {
        std::filesystem::rename(path, path.string() + ".too-large", ec);
        if (ec) throw SettingsWriteError(WriteErrorMessage(ec.message()));
    }
#if defined(_WIN32)
    const std::filesystem::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) throw SettingsWriteError(WriteErrorMessage("the file could not be written"));
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary);
        throw SettingsWriteError(WriteErrorMessage(ec.message()));
    }
#else
    std::string pattern = (folder.empty() ? std::string(".") : folder.string()) + "/." +
                          kSettingsFileName + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        throw SettingsWriteError(WriteErrorMessage(std::strerror(errno) + std::string(" (") +
                                                   (folder.empty() ? "." : folder.string()) + ")"));
    }
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(pattern.c_str());
        throw SettingsWriteError(WriteErrorMessage(std::strerror(error)));
    };
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    // The new file keeps the old one's permissions.
    struct stat old {};
    ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    if (::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(pattern.c_str());
        throw SettingsWriteError(WriteErrorMessage(std::strerror(error)));
    }
    if (::rename(pattern.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(pattern.c_str());
        throw SettingsWriteError(WriteErrorMessage(std::strerror(error)));
    }
    RemoveStaleTemporaries(folder.empty() ? std::filesystem::path(".") : folder);
#endif
}

}  // namespace vetrana
