#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The choices a player makes, kept from one run to the next in a small file of key=value lines.
class Settings
{
public:
    // Reads the file. One that is missing, empty or damaged gives the defaults, with one line on
    // the error console saying so.
    explicit Settings(std::filesystem::path file);

    // Where the player's settings are kept: $XDG_CONFIG_HOME/vessane/settings.ini, in ~/.config
    // when XDG_CONFIG_HOME is unset or not an absolute path (core/UserFolders.h).
    static std::filesystem::path playerFile();

    // The number kept under the key; the fallback when there is none, or when what is kept is no
    // number from low to high (with one line on the error console).
    float number(const std::string& key, float fallback, float low, float high) const;
    // The same for a yes or no, kept as "true" or "false".
    bool flag(const std::string& key, bool fallback) const;
    // The same for a text of one line.
    std::string text(const std::string& key, const std::string& fallback) const;
    // The same for one of a few words.
    std::string choice(const std::string& key, const std::string& fallback,
                       const std::vector<std::string>& words) const;

    void setNumber(const std::string& key, float value);
    void setFlag(const std::string& key, bool value);
    void setText(const std::string& key, const std::string& value);

    // Writes every setting to the file in one step: a file beside it, complete and on the disk,
    // replaces the old one, so that the file is never half-written. False, with one line on the
    // error console, when it cannot be written; the old file is then left as it was.
    bool save() const;

private:
    // The settings of the file's lines; false when a line is no setting.
    bool readLines(const std::string& contents);
    // Says on the error console that the kept value of a key is not used.
    void refuse(const std::string& key, const std::string& what, const std::string& used) const;

    std::filesystem::path file;
    std::map<std::string, std::string> values;
};
