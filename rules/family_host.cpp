#include "rules/family_host.h"

namespace rules {

namespace {

FamilyHost& doNothingHost() {
  static FamilyHost host;
  return host;
}

FamilyHost* installed = nullptr;

}  // namespace

FamilyHost& familyHost() { return installed ? *installed : doNothingHost(); }

void setFamilyHost(FamilyHost* host) { installed = host; }

}  // namespace rules
