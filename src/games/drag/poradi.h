#pragma once
// Alphabetical order (frm_hra3): the word store, the round and the row test.
#include <array>
#include <string>
#include <vector>

namespace zoo::hra3 {

inline constexpr int kPolozek = 108;
inline constexpr int kRadku = 10;

// Entry k - 1 is item k; entries the file does not fill stay empty.
std::vector<std::string> nacti_data(const std::string& soubor);
// Ten different non-empty words in the order drawn: the scrambled column.
std::array<std::string, kRadku> vyber_otazky(const std::vector<std::string>& slova);
// Row test: the word in the row against the sorted list's word. Two words that
// differ only in letter case sort as equals, so either may stand in either row.
bool radek_spravne(const std::string& v_radku, const std::string& serazene);

}  // namespace zoo::hra3
