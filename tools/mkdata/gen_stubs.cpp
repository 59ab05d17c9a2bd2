#include "mkdata/gen.h"
namespace mkdata {
void addIntroJobs(const Content&, Jobs&) {}
void addPlayersJobs(const Content&, Jobs&) {}
void addMapJobs(const Content&, Jobs&) {}
void addGuideJobs(const Content&, Jobs&) {}
void addTextsJobs(const Content&, Jobs&) {}
void addGamesJobs(const Content&, Jobs&) {}
void addPharmacyJobs(const Content&, Jobs&) {}
void addWardJobs(int, const Content&, Jobs&) {}
void addThanksJobs(const Content&, Jobs&) {}
void addCreditsJobs(const Content&, Jobs&) {}
void addPavilionJobs(int, const Content&, Jobs&) {}
void addMediaSoundJobs(const Content&, Jobs&, const std::string&) {}
}
