/*
 * Reads and edits INI files through an in-memory list of lines. A read loads the file, finds a
 * header line, then searches the lines up to the next header. A write checks names and values
 * first, then hands a small edit function to editFile, which loads the file, runs the edit and
 * replaces the file once. No document is kept between calls, so each call sees the file as it
 * stands on disk. IniDoc works with line indexes, which hold only until the next insert or erase.
 */
#include "platform/files/profile.h"

#include <algorithm>
#include <functional>

#include "platform/files/atomic_file.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text.h"

namespace platform::files {

namespace {

bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// Strips only spaces and tabs. The result is a view into the caller's text, so it must not outlive
// it.
std::string_view trimWs(std::string_view s) {
    while (!s.empty() && isSpaceOrTab(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpaceOrTab(s.back())) s.remove_suffix(1);
    return s;
}

// The file as lines of UTF-8 text, kept verbatim so a rewrite loses nothing
// but the line-end style.
struct IniDoc {
    std::vector<std::string> lines;
    bool existed = false;

    // Splits at CR LF, lone CR or lone LF. Text ending in a line break yields no extra empty line:
    // "a\r\nb\n" gives "a" and "b". Blank lines in between are kept as empty strings.
    static IniDoc parse(std::string_view bytes) {
        IniDoc d;
        const std::string textData = text::decodeFileText(bytes);
        std::string_view t = textData;
        std::size_t i = 0;
        while (i < t.size()) {
            std::size_t j = t.find_first_of("\r\n", i);
            if (j == std::string_view::npos) {
                d.lines.emplace_back(t.substr(i));
                break;
            }
            d.lines.emplace_back(t.substr(i, j - i));
            // CR LF must be skipped as one break; stepping by one would add an empty line after
            // every line of such a file, and each rewrite would then store them.
            i = j + ((t[j] == '\r' && j + 1 < t.size() && t[j + 1] == '\n') ? 2 : 1);
        }
        return d;
    }

    // Ends every line with CR LF, the last one too, even where the file read had no final line
    // break.
    std::string serialize() const {
        std::string out;
        for (const auto& l : lines) {
            out += l;
            out += "\r\n";
        }
        return out;
    }

    // "[name]": the text between "[" and the line's last "]", so a name may hold
    // brackets itself (blanks before "[" allowed; no "]" runs to the line end).
    static std::optional<std::string_view> sectionName(std::string_view line) {
        while (!line.empty() && isSpaceOrTab(line.front())) line.remove_prefix(1);
        if (line.empty() || line.front() != '[') return std::nullopt;
        line.remove_prefix(1);
        // Searching from the right lets "[a]b] x" name the section "a]b"; whatever follows the
        // last "]" is ignored.
        return line.substr(0, line.rfind(']'));
    }

    // Key of a "key=value" line, without surrounding blanks, or nullopt. Headers are ruled out
    // first, so "[a=b]" is a section and not a key. The first "=" splits the line: "a=b=c" has key
    // "a" and value "b=c".
    static std::optional<std::string_view> keyName(std::string_view line) {
        if (sectionName(line)) return std::nullopt;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        return trimWs(line.substr(0, eq));
    }

    // Expects a line for which keyName gave a result. Blanks go first, then at most one matching
    // pair of quotes, so blanks inside the quotes survive: k = " x " reads as " x " with its
    // blanks. A single quote character alone, or an unmatched pair, stays as it is.
    static std::string value(std::string_view line) {
        std::string_view v = trimWs(line.substr(line.find('=') + 1));
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
            v.remove_prefix(1);
            v.remove_suffix(1);
        }
        return std::string(v);
    }

    // Header index of the section called `name`, or npos: the first spelled exactly
    // so, else (unless `own`) the first whose name differs only in letter case. The
    // classic functions never make two such sections, so for their files this is
    // the classic rule; where a file has both, each keeps its own.
    std::size_t findSection(std::string_view name, bool own = false) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto s = sectionName(lines[i]);
            if (s && *s == name) return i;
        }
        if (own) return std::string::npos;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto s = sectionName(lines[i]);
            if (s && text::equalNoCase(*s, name)) return i;
        }
        return std::string::npos;
    }

    // Index one past the section's last line: the next header, or the line count for the last
    // section. Passing npos as `header` is not allowed, so callers test findSection's result
    // first.
    std::size_t sectionEnd(std::size_t header) const {
        std::size_t i = header + 1;
        while (i < lines.size() && !sectionName(lines[i])) ++i;
        return i;
    }

    // Returns the first match, so with duplicate keys reads and updates both use the earliest one.
    // `key` must arrive already trimmed, because it is compared with trimmed names.
    std::size_t findKey(std::size_t header, std::string_view key) const {
        const std::size_t end = sectionEnd(header);
        for (std::size_t i = header + 1; i < end; ++i) {
            const auto k = keyName(lines[i]);
            if (k && text::equalNoCase(*k, key)) return i;
        }
        return std::string::npos;
    }

    // Updates the key in place, adds it to the section, or appends a new section at the end of the
    // file. With `own`, a section differing only in case does not count as found, so a second one
    // is created beside it.
    void setValue(std::string_view section, std::string_view key, std::string_view val, bool own = false) {
        const std::size_t h = findSection(section, own);
        if (h == std::string::npos) {
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(std::string(key) + "=" + std::string(val));
            return;
        }
        const std::size_t k = findKey(h, key);
        if (k != std::string::npos) {
            // Keep the key as the file spells it.
            const std::string existing(*keyName(lines[k]));
            // Only the key's spelling is kept, not its spacing: setting "  Key = 1" to 2 leaves
            // "Key=2".
            lines[k] = existing + "=" + std::string(val);
            return;
        }
        // A new key goes after the section's last key (a comment or blank
        // line closing the section stays where it is).
        std::size_t at = h + 1;
        // With the header at 3, a key at 4, a blank line at 5 and the next header at 6, `at`
        // becomes 5 and the new key lands before the blank line. A section without keys gets it
        // right below the header.
        for (std::size_t i = h + 1, end = sectionEnd(h); i < end; ++i)
            if (keyName(lines[i])) at = i + 1;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::string(key) + "=" + std::string(val));
    }

    // Removes every duplicate of the key, since deleting only the first would let the next one
    // show through on the following read. Other sections of the same name are not touched.
    void deleteKey(std::string_view section, std::string_view key) {
        const std::size_t h = findSection(section);
        if (h == std::string::npos) return;
        for (std::size_t k; (k = findKey(h, key)) != std::string::npos;)
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
    }

    // Drops matching sections in one pass, except those whose header index a reader resolves to.
    // Lines before the first header are always kept.
    void deleteUnreadSections(std::string_view section, const std::vector<std::string>& readers) {
        std::vector<std::size_t> read;
        // These indexes refer to the list before any removal, which is why survivors are collected
        // in `kept` instead of erasing in place. A reader that finds nothing adds npos, which
        // equals no line index.
        for (const auto& r : readers) read.push_back(findSection(r));
        std::vector<std::string> kept;
        bool dropping = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The decision is made at a header and holds for all lines below it until the next
            // header.
            if (const auto s = sectionName(lines[i]))
                dropping = text::equalNoCase(*s, section) && std::find(read.begin(), read.end(), i) == read.end();
            if (!dropping) kept.push_back(std::move(lines[i]));
        }
        lines = std::move(kept);
    }

    // Repeats until no match is left, so without `own` it removes the exactly spelled sections
    // first and then those differing in case. Each round erases at least the header, so the loop
    // ends.
    void deleteSection(std::string_view section, bool own = false) {
        for (std::size_t h; (h = findSection(section, own)) != std::string::npos;) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(h),
                        lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd(h)));
        }
    }
};

// For reads only: it merges all failures into nullopt. editFile loads for itself because it must
// tell a missing file from one it could not read.
std::optional<IniDoc> loadForRead(std::string_view fileName, const PathResolver& r) {
    try {
        const fs::path p = r.resolveExisting(r.profilePath(fileName));
        IniDoc d = IniDoc::parse(readWholeFile(p));
        d.existed = true;
        return d;
    } catch (const RuntimeError&) {
        return std::nullopt;  // reads never fail: whatever is missing reads as the default
    }
}

bool hasAny(std::string_view s, std::string_view chars) { return s.find_first_of(chars) != std::string_view::npos; }

// The explicit length 3 is needed, as a plain literal would end at its NUL and that character
// would go unchecked. "]" is accepted because sectionName cuts at the last one.
bool validSection(std::string_view s) { return !hasAny(s, std::string_view("\r\n\0", 3)); }

// A key starting with "[" would be read back as a header, and one holding "=" would be split too
// early. A key of blanks alone is refused as well.
bool validKey(std::string_view k) {
    const auto t = trimWs(k);
    return !t.empty() && t.front() != '[' && !hasAny(k, std::string_view("\r\n\0=", 4));
}

std::string cleanValue(std::string_view v) {
    std::string out(v);
    out.erase(std::remove(out.begin(), out.end(), '\0'), out.end());
    return out;
}

// Applies the edits to the file and replaces it once; 1 on success, 0 otherwise.
std::int32_t editFile(std::string_view fileName, const PathResolver& r,
                      const std::function<bool(IniDoc&)>& edit) {
    fs::path target;
    IniDoc doc;
    try {
        target = r.resolveForWrite(r.profilePath(fileName));
        try {
            doc = IniDoc::parse(readWholeFile(target));
            doc.existed = true;
        } catch (const RuntimeError& e) {
            // Only a missing file may start as an empty document. Going on after another read
            // error would replace existing content with just the new edit.
            if (e.number() != err::FileNotFound) return 0;
        }
    } catch (const RuntimeError&) {
        return 0;
    }
    const std::vector<std::string> before = doc.lines;
    if (!edit(doc)) return 0;
    // Compares decoded lines, so an edit that changes nothing leaves the file's bytes, encoding
    // and line ends alone. Deleting from a missing file succeeds without creating it.
    if (doc.lines == before && (doc.existed || doc.lines.empty())) return 1;  // nothing to write
    return writeFileAtomic(target, doc.serialize()).ok ? 1 : 0;
}

// Copies `data` (characters) into the caller's buffer model; see profile.h.
std::int32_t fillBuffer(std::string& buffer, std::int32_t size, std::u32string data, bool isList) {
    if (size <= 0) return 0;
    const auto n = static_cast<std::size_t>(size);
    // Sizes and positions count UTF-32 characters, not bytes, so a cut cannot split a multi-byte
    // UTF-8 sequence.
    std::u32string buf = text::toUtf32(buffer);
    if (buf.size() < n) buf.resize(n, U' ');
    std::int32_t count;
    if (!isList) {
        // One place is reserved for the NUL: "abcdef" with size 5 stores "abcd" plus NUL and
        // returns 4.
        const std::size_t c = std::min(data.size(), n - 1);
        std::copy(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(c), buf.begin());
        buf[c] = U'\0';
        count = static_cast<std::int32_t>(c);
    } else {
        data.push_back(U'\0');  // the list's final NUL
        // Each name already carries its own NUL. Names "a" and "bc" make 6 characters with the
        // final NUL: size 6 holds them all and returns 5, while size 5 keeps "a", NUL, "b", then
        // two NULs, and returns 3.
        if (data.size() <= n) {
            std::copy(data.begin(), data.end(), buf.begin());
            count = static_cast<std::int32_t>(data.size() - 1);
        } else if (n >= 2) {
            std::copy(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n - 2), buf.begin());
            buf[n - 2] = U'\0';
            buf[n - 1] = U'\0';
            count = size - 2;
        } else {
            buf[0] = U'\0';
            count = 0;
        }
    }
    buffer = text::toUtf8(buf);
    return count;
}

}  // namespace

std::int32_t GetPrivateProfileString(std::optional<std::string_view> section,
                                     std::optional<std::string_view> key,
                                     std::string_view defaultValue, std::string& buffer,
                                     std::int32_t size, std::string_view fileName,
                                     const PathResolver& resolver) {
    const auto doc = loadForRead(fileName, resolver);
    // A null section wins over any key and lists the sections. Lists ignore `defaultValue`; a
    // missing file or section gives an empty list.
    if (!section || !key) {
        std::u32string list;
        auto add = [&](std::string_view name) {
            list += text::toUtf32(name);
            list.push_back(U'\0');
        };
        if (doc && !section) {
            for (const auto& l : doc->lines)
                if (const auto s = IniDoc::sectionName(l)) add(*s);
        } else if (doc) {
            const std::size_t h = doc->findSection(*section);
            if (h != std::string::npos) {
                const std::size_t end = doc->sectionEnd(h);
                for (std::size_t i = h + 1; i < end; ++i)
                    if (const auto k = IniDoc::keyName(doc->lines[i])) add(*k);
            }
        }
        return fillBuffer(buffer, size, std::move(list), true);
    }
    // The default is passed on unchanged, with no trimming or quote removal. A key that exists
    // with nothing after "=" gives an empty string, not the default.
    std::string value(defaultValue);
    if (doc) {
        const std::size_t h = doc->findSection(*section);
        if (h != std::string::npos) {
            const std::size_t k = doc->findKey(h, trimWs(*key));
            if (k != std::string::npos) value = IniDoc::value(doc->lines[k]);
        }
    }
    return fillBuffer(buffer, size, text::toUtf32(value), false);
}

std::int32_t WritePrivateProfileString(std::optional<std::string_view> section,
                                       std::optional<std::string_view> key,
                                       std::optional<std::string_view> value,
                                       std::string_view fileName, const PathResolver& resolver) {
    if (!section || !validSection(*section)) return 0;
    // Tested before `value`, so a null key deletes the whole section even when a value is given.
    if (!key) {
        return editFile(fileName, resolver, [&](IniDoc& d) {
            d.deleteSection(*section);
            return true;
        });
    }
    if (!validKey(*key)) return 0;
    const std::string k(trimWs(*key));
    if (!value) {
        return editFile(fileName, resolver, [&](IniDoc& d) {
            d.deleteKey(*section, k);
            return true;
        });
    }
    // NULs are removed before the line-break test and before storing. A CR or LF would split the
    // value into further lines of the file, so such a value is refused.
    const std::string v = cleanValue(*value);
    if (hasAny(v, "\r\n")) return 0;
    return editFile(fileName, resolver, [&](IniDoc& d) {
        d.setValue(*section, k, v);
        return true;
    });
}

std::string getProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, std::string_view fileName,
                             std::int32_t size, const PathResolver& resolver) {
    std::string buffer;
    const std::int32_t n = GetPrivateProfileString(section, key, defaultValue, buffer, size, fileName, resolver);
    // The buffer comes back padded to `size`, so the returned count marks the value's end: "abc"
    // with size 255 is followed by a NUL and 251 blanks, and only 3 characters are kept.
    return text::Left(buffer, static_cast<std::size_t>(std::max(n, 0)));
}

std::vector<std::string> getProfileKeys(std::string_view section, std::string_view fileName,
                                        const PathResolver& resolver) {
    std::vector<std::string> out;
    const auto doc = loadForRead(fileName, resolver);
    if (!doc) return out;
    const std::size_t h = doc->findSection(section);
    if (h == std::string::npos) return out;
    const std::size_t end = doc->sectionEnd(h);
    // Names are copied because keyName returns views into `doc`, which ends with this call.
    // Duplicate keys appear once per line.
    for (std::size_t i = h + 1; i < end; ++i)
        if (const auto k = IniDoc::keyName(doc->lines[i])) out.emplace_back(*k);
    return out;
}

namespace {
// Checks all edits before the file is opened, so one bad key or value rejects the whole batch.
// Edits then run in order on one document, and later ones see the result of earlier ones.
std::int32_t writeBatch(std::string_view section, const std::vector<ProfileEdit>& edits, std::string_view fileName,
                        const PathResolver& resolver, bool own) {
    if (!validSection(section)) return 0;
    for (const auto& e : edits) {
        if (!validKey(e.key)) return 0;
        if (e.value && hasAny(cleanValue(*e.value), "\r\n")) return 0;
    }
    return editFile(fileName, resolver, [&](IniDoc& d) {
        for (const auto& e : edits) {
            const std::string k(trimWs(e.key));
            if (e.value) {
                // deleteKey has no `own` mode and would fall back to a section differing in case.
                // Requiring an exact match first prevents that, because findSection then prefers
                // the exact one.
                d.setValue(section, k, cleanValue(*e.value), own);
            } else if (!own || d.findSection(section, true) != std::string::npos) {
                d.deleteKey(section, k);
            }
        }
        return true;
    });
}
}  // namespace

std::int32_t writeProfileBatch(std::string_view section, const std::vector<ProfileEdit>& edits,
                               std::string_view fileName, const PathResolver& resolver) {
    return writeBatch(section, edits, fileName, resolver, false);
}

std::int32_t writeOwnProfileSection(std::string_view section, const std::vector<ProfileEdit>& edits,
                                    std::string_view fileName, const PathResolver& resolver) {
    return writeBatch(section, edits, fileName, resolver, true);
}

// Repeated sections with exactly this spelling all go; finding none still counts as success.
std::int32_t deleteOwnProfileSection(std::string_view section, std::string_view fileName,
                                     const PathResolver& resolver) {
    if (!validSection(section)) return 0;
    return editFile(fileName, resolver, [&](IniDoc& d) {
        d.deleteSection(section, true);
        return true;
    });
}

// `readers` are looked up as ordinary reads do, exact spelling first. With "[Ana]" and "[ANA]" in
// the file, section "ana" and the reader "ANA", only "[Ana]" is deleted.
std::int32_t deleteUnreadProfileSections(std::string_view section, const std::vector<std::string>& readers,
                                         std::string_view fileName, const PathResolver& resolver) {
    if (!validSection(section)) return 0;
    return editFile(fileName, resolver, [&](IniDoc& d) {
        d.deleteUnreadSections(section, readers);
        return true;
    });
}

}  // namespace platform::files
