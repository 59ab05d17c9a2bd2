#pragma once
// cIniFile: an accessor of one value, one key list or one section of an INI file.
// The caller sets Path, Section and Key, then reads or writes Value or deletes.
// No file stays open between calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zoo {

class cIniFile {
public:
    std::int32_t LastReturnCode() const { return lastReturnCode_; }

    const std::string& Default() const { return default_; }
    void Default(std::string_view v) { default_ = v; }
    const std::string& Path() const { return path_; }
    void Path(std::string_view v) { path_ = v; }
    const std::string& Key() const { return key_; }
    void Key(std::string_view v) { key_ = v; }
    const std::string& Section() const { return section_; }
    void Section(std::string_view v) { section_ = v; }

    // The value of Key in Section, as the profile function hands it over (at most
    // 254 characters); Default when missing.
    std::string Value() const;
    // Stores the text without its NUL characters.
    void Value(std::string_view text);

    void DeleteValue();
    void DeleteSection();
    // Deletes only the section spelled exactly as Section.
    void DeleteOwnSection();
    // Deletes Section (every section named so without regard to case) but what a
    // read of one of `readers` finds.
    void DeleteSectionUnlessRead(const std::vector<std::string>& readers);

    // Every key name of Section, each followed by NUL, cut at 254 characters.
    std::string INISection() const;
    // Deletes Section (the text is not stored).
    void INISection(std::string_view text);

    // Several keys of Section written in one atomic replacement of the file, into
    // the section spelled exactly as Section (made if missing; one whose name
    // differs only in case is left alone, so that two players "Ana" and "ANA" keep
    // results of their own). Otherwise the file ends as the same Value writes in
    // this order would leave it. Returns whether it was stored (also kept in
    // LastReturnCode).
    struct Write {
        std::string key;
        std::string value;
    };
    bool WriteAll(const std::vector<Write>& writes);

private:
    std::string default_, path_, key_, section_;
    std::int32_t lastReturnCode_ = 0;
};

}  // namespace zoo
