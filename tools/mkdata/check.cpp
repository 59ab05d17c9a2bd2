#include "mkdata/check.h"
namespace mkdata {
std::vector<Fault> checkTree(const std::string&, const std::vector<std::string>&) { return {}; }
std::vector<Fault> checkDataFile(const std::string&, const std::string&) { return {}; }
}
