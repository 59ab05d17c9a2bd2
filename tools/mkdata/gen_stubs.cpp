/*
 * Job functions with empty bodies: calling one adds no job and reads nothing from its arguments.
 */
#include "mkdata/gen.h"
namespace mkdata {






void addPharmacyJobs(const Content&, Jobs&) {}
void addWardJobs(int, const Content&, Jobs&) {}
void addThanksJobs(const Content&, Jobs&) {}
void addCreditsJobs(const Content&, Jobs&) {}
void addPavilionJobs(int, const Content&, Jobs&) {}
void addMediaSoundJobs(const Content&, Jobs&, const std::string&) {}
}
