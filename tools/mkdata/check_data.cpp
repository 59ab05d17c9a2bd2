// The rules of the exercise data and dictation files: record counts, the fields
// each round builder needs, the distinct items it draws until it has enough of,
// and the dictation lines' spacing.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "mkdata/check.h"
#include "mkdata/check_internal.h"
#include "mkdata/records.h"

namespace mkdata {

namespace {

// Holds references to the path and to the result list, so a Sink must not outlive either. fault()
// and warn() differ in the flag alone: an entry with warning set leaves the check passed.
struct Sink {
    const std::string& file;
    std::vector<Fault>& out;
    void fault(const std::string& m) { out.push_back({file, m, false}); }
    void warn(const std::string& m) { out.push_back({file, m, true}); }
};

using Record = std::vector<Field>;

// Reads records of n fields until the end; a file that ends inside a record is a fault.
std::vector<Record> records(std::string_view text, int n, Sink& s) {
    // Each returned record has exactly n fields, so callers may index 0 to n-1 without a bounds
    // test. A record cut short is reported and dropped: five fields read with n = 2 give two
    // records and a fault that record 3 has 1 of its 2 fields.
    std::vector<Record> out;
    FieldReader r(text);
    while (!r.eof()) {
        Record rec;
        for (int i = 0; i < n; ++i) {
            if (r.eof()) {
                s.fault("the file ends inside record " + std::to_string(out.size() + 1) + " (it has " +
                        std::to_string(i) + " of its " + std::to_string(n) + " fields)");
                return out;
            }
            rec.push_back(r.field());
        }
        out.push_back(std::move(rec));
    }
    return out;
}

// A text field the program would store as a different number text ("7.30" -> "7.3").
void numbersKept(const std::vector<Record>& recs, Sink& s, std::initializer_list<int> textFields) {
    // The indexes in textFields must be below the field count the records were read with. A quoted
    // field is exempt: the quotes mark it as text.
    for (std::size_t i = 0; i < recs.size(); ++i)
        for (int f : textFields) {
            const Field& fd = recs[i][static_cast<std::size_t>(f)];
            if (!fd.quoted && fd.text != fd.raw)
                s.fault("record " + std::to_string(i + 1) + ": \"" + fd.raw + "\" reads as the number " + fd.text +
                        "; put it in double quotes");
        }
}

// want is the room the exercise has. Too many is a fault in both modes; too few is a fault when
// exact is set and a warning otherwise.
void count(std::size_t have, std::size_t want, bool exact, Sink& s, const char* what = "records") {
    if (have > want)
        s.fault("holds " + std::to_string(have) + " " + what + "; the exercise has room for " + std::to_string(want));
    else if (have < want && exact)
        s.fault("holds " + std::to_string(have) + " " + what + "; it must hold " + std::to_string(want));
    else if (have < want)
        s.warn("holds " + std::to_string(have) + " of " + std::to_string(want) + " " + what +
               "; the rest stay empty and are never dealt");
}

// Empty keys do not count and case matters, so nine different words plus one repeat and one empty
// entry make 9 and fail a need of 10.
void distinctAtLeast(const std::vector<std::string>& keys, std::size_t need, Sink& s, const std::string& what) {
    std::set<std::string> d;
    for (auto& k : keys)
        if (!k.empty()) d.insert(k);
    if (d.size() < need)
        s.fault("has " + std::to_string(d.size()) + " distinct non-empty " + what + "; a round needs " +
                std::to_string(need) + " (the round builder would draw for ever)");
}

void duplicates(const std::vector<std::string>& keys, Sink& s, const std::string& what, bool fault) {
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].empty()) continue;
        // emplace leaves an existing entry alone, so the stored number stays that of the first
        // occurrence: a word in records 2, 5 and 9 gives two messages, both pointing to record 2.
        auto [it, fresh] = seen.emplace(keys[i], i + 1);
        if (!fresh) {
            std::string m = what + " \"" + keys[i] + "\" of record " + std::to_string(i + 1) + " repeats record " +
                            std::to_string(it->second);
            fault ? s.fault(m) : s.warn(m);
        }
    }
}

// Entry i belongs to record i, empty texts included, which lets duplicates() derive record numbers
// from positions.
std::vector<std::string> column(const std::vector<Record>& recs, int f) {
    std::vector<std::string> v;
    for (auto& r : recs) v.push_back(r[static_cast<std::size_t>(f)].text);
    return v;
}

// Trims before testing, so a field of blanks is empty here, although distinctAtLeast() would count
// it as an entry.
void nonEmpty(const std::vector<Record>& recs, Sink& s, std::initializer_list<std::pair<int, const char*>> fields) {
    for (std::size_t i = 0; i < recs.size(); ++i)
        for (auto [f, name] : fields)
            if (trim(recs[i][static_cast<std::size_t>(f)].text).empty())
                s.fault("record " + std::to_string(i + 1) + ": the " + name + " is empty");
}

// Accepts one to three digits and nothing else, so std::stoi cannot overflow. v is written before
// the range test: "12" for 1..10 returns false with v = 12, so callers must go by the result.
bool wholeNumberIn(const std::string& t, int lo, int hi, int& v) {
    if (t.empty() || t.size() > 3) return false;
    for (char ch : t)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    v = std::stoi(t);
    return v >= lo && v <= hi;
}

// Serves two exercises that differ in their capacity n. A shortfall of records or a repeated word
// is a warning, but fewer than 10 distinct words is a fault.
void pairGame(std::string_view text, std::size_t n, Sink& s) {
    auto recs = records(text, 2, s);
    count(recs.size(), n, false, s);
    nonEmpty(recs, s, {{0, "prompt"}, {1, "word"}});
    numbersKept(recs, s, {1});
    distinctAtLeast(column(recs, 1), 10, s, "words");
    duplicates(column(recs, 0), s, "the prompt", false);
    duplicates(column(recs, 1), s, "the word", false);
}

void alphabet(std::string_view text, Sink& s) {
    auto lines = splitLines(text);
    count(lines.size(), 108, false, s, "lines");
    std::vector<std::string> lower;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) s.warn("line " + std::to_string(i + 1) + " is empty: an entry that is never dealt");
        // The cast is needed because islower is undefined for a negative char. The break limits
        // the output to one warning per line.
        for (char ch : lines[i])
            if (!std::islower(static_cast<unsigned char>(ch))) {
                s.warn("line " + std::to_string(i + 1) + ": \"" + lines[i] +
                       "\" is not lower-case letters only (the order compares letters without case)");
                break;
            }
        lower.push_back(toLower(lines[i]));
    }
    distinctAtLeast(lines, 10, s, "words");
    // A repeat is a fault here, not a warning as in the other exercises: words equal but for case
    // have no order between them when case is ignored.
    duplicates(lower, s, "the word (ignoring case)", true);
}

void syllables(std::string_view text, Sink& s) {
    auto recs = records(text, 2, s);
    count(recs.size(), 102, true, s);
    struct Block {
        std::size_t first, last;
        int syl;
    };
    // Bounds are 1-based and inclusive, and the blocks meet without a gap: 30 + 31 + 32 + 9 items
    // make the 102 demanded above.
    const Block blocks[4] = {{1, 30, 1}, {31, 61, 2}, {62, 93, 3}, {94, 102, 4}};
    for (const Block& b : blocks) {
        std::vector<std::string> words;
        // The second bound keeps a short file from being read past its end; a block left without
        // records then fails the test for three distinct words.
        for (std::size_t i = b.first; i <= b.last && i <= recs.size(); ++i) {
            const Record& r = recs[i - 1];
            int v = 0;
            if (!wholeNumberIn(r[1].text, 1, 4, v))
                s.fault("record " + std::to_string(i) + ": syllable count \"" + r[1].raw + "\" is not a whole number 1..4");
            else if (v != b.syl)
                s.fault("record " + std::to_string(i) + " (\"" + r[0].text + "\") has " + std::to_string(v) +
                        " syllables but stands in block " + std::to_string(b.syl) + " (items " +
                        std::to_string(b.first) + ".." + std::to_string(b.last) + ")");
            // Added even when its count was wrong, so one mistake is not reported again as a
            // shortage of words.
            words.push_back(r[0].text);
        }
        std::set<std::string> d;
        for (auto& w : words)
            if (!w.empty()) d.insert(w);
        if (d.size() < 3)
            s.fault("block " + std::to_string(b.syl) + " (items " + std::to_string(b.first) + ".." +
                    std::to_string(b.last) + ") has " + std::to_string(d.size()) +
                    " distinct words; a round takes 3 of each syllable count");
    }
    numbersKept(recs, s, {0});
    duplicates(column(recs, 0), s, "the word", false);
}

// A record is one whole line, the sentence, followed by four fields: three suggestions and the
// answer. records() does not fit, because it reads by field alone.
void missingWord(std::string_view text, std::size_t n, Sink& s) {
    FieldReader r(text);
    std::vector<std::string> sentences;
    std::size_t rec = 0;
    while (!r.eof()) {
        ++rec;
        std::string sentence = r.line();
        std::vector<Field> f;
        for (int i = 0; i < 4 && !r.eof(); ++i) f.push_back(r.field());
        // Must come before f[0] to f[3] are used. A stray empty line at the end lands here: it is
        // taken as a sentence, and no fields follow.
        if (f.size() < 4) {
            s.fault("the file ends inside record " + std::to_string(rec) +
                    (sentence.empty() ? " (an empty line at the end is read as one more record)" : ""));
            break;
        }
        if (sentence.find("???") == std::string::npos)
            s.fault("record " + std::to_string(rec) + ": the sentence \"" + sentence + "\" has no \"???\"");
        if (trim(f[3].text).empty()) s.fault("record " + std::to_string(rec) + ": the answer is empty");
        for (auto& x : f)
            if (!x.quoted && x.text != x.raw)
                s.fault("record " + std::to_string(rec) + ": \"" + x.raw + "\" reads as the number " + x.text);
        if (f[3].text != f[0].text && f[3].text != f[1].text && f[3].text != f[2].text)
            s.warn("record " + std::to_string(rec) + ": the answer \"" + f[3].text + "\" is not one of the suggestions");
        sentences.push_back(sentence);
    }
    count(sentences.size(), n, false, s);
    distinctAtLeast(sentences, 10, s, "sentences");
    duplicates(sentences, s, "the sentence", false);
}

void missingLetter(std::string_view text, Sink& s) {
    auto recs = records(text, 2, s);
    count(recs.size(), 160, false, s);
    for (std::size_t i = 0; i < recs.size(); ++i) {
        if (recs[i][0].text.find('?') == std::string::npos)
            s.fault("record " + std::to_string(i + 1) + ": the word \"" + recs[i][0].text + "\" has no \"?\"");
        if (recs[i][1].text.empty())
            s.fault("record " + std::to_string(i + 1) + ": the missing letter is empty, so the row can never be right");
        else if (recs[i][1].text.size() > 1)
            s.warn("record " + std::to_string(i + 1) + ": only the first character of \"" + recs[i][1].text + "\" counts");
    }
    distinctAtLeast(column(recs, 0), 10, s, "words");
}

void groups(std::string_view text, Sink& s) {
    auto recs = records(text, 2, s);
    count(recs.size(), 150, false, s);
    std::map<int, std::set<std::string>> byGroup;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const std::string& w = recs[i][0].text;
        int g = 0;
        // A record with an unusable group is reported and left out of both collections, so it
        // counts towards no group and is not compared with other words.
        if (!wholeNumberIn(recs[i][1].text, 1, 10, g)) {
            s.fault("record " + std::to_string(i + 1) + ": group \"" + recs[i][1].raw + "\" is not a whole number 1..10");
            continue;
        }
        if (w.find(',') != std::string::npos || w.find(' ') != std::string::npos)
            s.fault("record " + std::to_string(i + 1) + ": \"" + w + "\" holds a comma or a blank, which the line format uses");
        // Empty words stay out of the sets, or an empty entry would pass as one of the 4 distinct
        // words.
        if (!w.empty()) byGroup[g].insert(w);
        words.push_back(w);
    }
    // operator[] creates an empty set for a group that has no record, so a missing group is
    // reported with 0 words.
    for (int g = 1; g <= 10; ++g)
        if (byGroup[g].size() < 4)
            s.fault("group " + std::to_string(g) + " has " + std::to_string(byGroup[g].size()) +
                    " distinct words; a round needs at least 4 of every group");
    distinctAtLeast(words, 10, s, "words");
    // Looks for a word lying inside a different one, such as "car" in "carpet". An empty word is
    // skipped because it would be found in every string, and the break allows one warning per
    // entry.
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = 0; j < words.size(); ++j)
            if (i != j && !words[i].empty() && words[i] != words[j] && words[j].find(words[i]) != std::string::npos) {
                s.warn("\"" + words[i] + "\" (record " + std::to_string(i + 1) + ") stands inside \"" + words[j] +
                       "\" (record " + std::to_string(j + 1) + "); the check searches for words as text");
                break;
            }
}

void verbs(std::string_view text, Sink& s) {
    auto recs = records(text, 5, s);
    count(recs.size(), 80, true, s);
    nonEmpty(recs, s, {{0, "infinitive"}, {1, "present form (\"0\" for none)"}, {2, "future form"},
                       {3, "past form"}, {4, "imperative"}});
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const Record& r = recs[i];
        std::string n = "record " + std::to_string(i + 1) + ": ";
        if (r[3].text.find(' ') == std::string::npos)
            s.fault(n + "the past form \"" + r[3].text + "\" has no blank (the figures 6..11 get an \"a\" before it)");
        // Tested for emptiness first because back() on an empty string is undefined; nonEmpty()
        // has reported that case already.
        if (!r[4].text.empty() && r[4].text.back() == '!')
            s.fault(n + "the imperative \"" + r[4].text + "\" ends in \"!\", which a typed answer can never match");
        for (int f = 1; f <= 4; ++f)
            if (r[static_cast<std::size_t>(f)].text.find("  ") != std::string::npos)
                s.fault(n + "\"" + r[static_cast<std::size_t>(f)].text + "\" has a double blank, which typed answers never have");
    }
    // The present form, where a bare "0" is a legal entry, is left out of the number test.
    numbersKept(recs, s, {0, 2, 3, 4});
    distinctAtLeast(column(recs, 0), 10, s, "infinitives");
    duplicates(column(recs, 0), s, "the infinitive", false);
}

void oddOneOut(std::string_view text, Sink& s) {
    auto recs = records(text, 6, s);
    count(recs.size(), 46, true, s);
    nonEmpty(recs, s, {{0, "group word"}, {1, "odd word"}, {2, "member 1"}, {3, "member 2"}, {4, "member 3"},
                       {5, "member 4"}});
    for (std::size_t i = 0; i < recs.size(); ++i) {
        std::vector<std::string> row;
        // The row is the odd word and the four members. The group word in field 0 is not part of
        // it and may share text with them.
        for (int f = 1; f <= 5; ++f) row.push_back(recs[i][static_cast<std::size_t>(f)].text);
        std::string n = "record " + std::to_string(i + 1) + ": ";
        for (auto& w : row) {
            if (w.find(',') != std::string::npos) s.fault(n + "\"" + w + "\" holds a comma; the row joins its words with \", \"");
            if (w.find(' ') != std::string::npos) s.warn(n + "\"" + w + "\" holds a blank; a last word is only found up to it");
        }
        // Ordered pairs, since containment has a direction: "cat" lies in "catfish" but not the
        // reverse. Two equal words contain each other and give two faults.
        for (std::size_t a = 0; a < row.size(); ++a)
            for (std::size_t b = 0; b < row.size(); ++b)
                if (a != b && !row[a].empty() && row[b].find(row[a]) != std::string::npos)
                    s.fault(n + "\"" + row[a] + "\" occurs inside \"" + row[b] + "\"; no row word may lie inside another");
    }
    distinctAtLeast(column(recs, 0), 10, s, "group words");
}

void standardForms(std::string_view text, Sink& s) {
    auto recs = records(text, 2, s);
    count(recs.size(), 100, false, s);
    nonEmpty(recs, s, {{0, "colloquial word"}, {1, "standard form"}});
    numbersKept(recs, s, {0, 1});
    distinctAtLeast(column(recs, 0), 10, s, "colloquial words");
    duplicates(column(recs, 0), s, "the colloquial word", false);
}

void wrongWords(std::string_view text, Sink& s) {
    auto recs = records(text, 3, s);
    count(recs.size(), 100, true, s);
    nonEmpty(recs, s, {{0, "wrong word"}, {1, "sentence"}, {2, "right word"}});
    numbersKept(recs, s, {0, 1, 2});
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const std::string& w = recs[i][0].text;
        const std::string& sen = recs[i][1].text;
        std::string n = "record " + std::to_string(i + 1) + ": ";
        if (!sen.empty() && sen.back() == '.') s.fault(n + "the sentence ends in a period; it is stored without one");
        // The added blanks let the first and last word match too: "dog" is found in " dog runs ".
        // A mark stuck to the word, as in "dog, run", prevents the match and gives a fault.
        std::string padded = " " + sen + " ";
        if (!w.empty() && padded.find(" " + w + " ") == std::string::npos)
            s.fault(n + "the wrong word \"" + w + "\" does not stand in \"" + sen + "\" as a word of its own");
        // This search is plain text, so "dog" also matches inside "dogma". An empty word is
        // skipped because find() would report it in every sentence.
        for (std::size_t j = 0; j < recs.size() && !w.empty(); ++j)
            if (j != i && recs[j][1].text.find(w) != std::string::npos) {
                s.warn(n + "the wrong word \"" + w + "\" also occurs in the sentence of record " + std::to_string(j + 1) +
                       ", which keeps the two apart in a round");
                break;
            }
    }
    distinctAtLeast(column(recs, 0), 10, s, "wrong words");
}

}  // namespace

// The typed text's spacing as the dictation check normalises it.
std::string normaliseDictation(std::string t) {
    // Removes one blank and searches again from the start, so a run before the mark goes
    // completely: "a  ," becomes "a ," and then "a,".
    auto dropBefore = [&](char p) {
        std::string pat = std::string(" ") + p;
        for (std::size_t at; (at = t.find(pat)) != std::string::npos;) t.erase(at, 1);
    };
    dropBefore(',');
    dropBefore('.');
    // Deletes the blanks after a period, so "Yes. No" becomes "Yes.No". Each pass removes at least
    // one, which ends the loop.
    for (std::size_t at; (at = t.find(". ")) != std::string::npos;) {
        std::size_t e = at + 1;
        while (e < t.size() && t[e] == ' ') ++e;
        t.erase(at + 1, e - at - 1);
    }
    dropBefore('!');
    dropBefore('?');
    // Inserts a blank even where one follows already: "a, b" is "a,  b" for a moment, so the
    // collapsing loop below has to come after this one. The step of 2 passes the comma and the new
    // blank.
    for (std::size_t at = 0; (at = t.find(',', at)) != std::string::npos; at += 2) t.insert(at + 1, " ");
    std::string out;
    for (char ch : t)
        if (!(ch == ' ' && !out.empty() && out.back() == ' ')) out += ch;
    return out;
}

namespace {

void dictation(std::string_view text, Sink& s) {
    auto lines = splitLines(text);
    if (lines.size() > 10) s.fault("has " + std::to_string(lines.size()) + " lines; the dictation has ten");
    // The size test comes first so that lines[0] and lines[1] are read only if they exist.
    if (lines.size() < 2 || trim(lines[0]).empty() || trim(lines[1]).empty())
        s.fault("its first two lines must not be empty");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string n = "line " + std::to_string(i + 1) + " \"" + lines[i] + "\": ";
        std::string t = trim(lines[i]);
        if (t.empty()) {
            s.fault("line " + std::to_string(i + 1) + " is empty: the child would have to type an empty line");
            continue;
        }
        // Trimmed because a closing comma gains a blank: "Dear Mum," would otherwise come back as
        // "Dear Mum, " and be reported.
        std::string norm = trim(normaliseDictation(t));
        // A stored line has to survive the normalisation unchanged: "Yes,no" fails, as it turns
        // into "Yes, no". Comparing with t leaves blanks at the ends to the warning below.
        if (norm != t)
            s.fault(n + "can never be matched: a typed line is normalised to \"" + norm + "\"");
        if (t != lines[i]) s.warn(n + "has blanks at its ends");
    }
    if (!lines.empty() && !trim(lines[0]).empty()) {
        char last = trim(lines[0]).back();
        if (last != ',' && last != '!') s.warn("line 1 does not end in \",\" or \"!\", as a salutation does");
    }
}

}  // namespace

std::vector<Fault> checkDataFile(const std::string& treePath, const std::string& text) {
    std::vector<Fault> out;
    Sink s{treePath, out};
    for (auto& t : textFileFaults(text)) s.fault(t);
    // Without a "/" rfind gives npos, and npos + 1 wraps to 0, so a bare name works too.
    // Lower-casing makes the choice below independent of case.
    std::string name = toLower(treePath.substr(treePath.rfind('/') + 1));
    // A name that matches no branch keeps just the general text faults. The last branch takes
    // dictation files by shape: a leading "d", a final ".dat" and at least six characters, so
    // "d1.dat" is the shortest.
    if (name == "game1.dat") pairGame(text, 147, s);
    else if (name == "game2.dat") pairGame(text, 120, s);
    else if (name == "game3.dat") alphabet(text, s);
    else if (name == "game5.dat") syllables(text, s);
    else if (name == "game7.dat") missingWord(text, 200, s);
    else if (name == "game8.dat") missingLetter(text, s);
    else if (name == "game9.dat") groups(text, s);
    else if (name == "game10.dat") missingWord(text, 80, s);
    else if (name == "game11.dat") verbs(text, s);
    else if (name == "game12.dat") missingWord(text, 105, s);
    else if (name == "game13.dat") oddOneOut(text, s);
    else if (name == "game14.dat") standardForms(text, s);
    else if (name == "game15.dat") wrongWords(text, s);
    else if (name.size() >= 6 && name[0] == 'd' && name.substr(name.size() - 4) == ".dat") dictation(text, s);
    return out;
}

// Findings are discarded here; checkDataFile() is the way to get them. A cut-off last record of
// game8.dat is not counted, because records() drops it.
int recordCountOf(const std::string& treePath, const std::string& text) {
    std::vector<Fault> ignore;
    Sink s{treePath, ignore};
    std::string name = toLower(treePath.substr(treePath.rfind('/') + 1));
    if (name == "game8.dat") return static_cast<int>(records(text, 2, s).size());
    return static_cast<int>(splitLines(text).size());
}

}  // namespace mkdata
