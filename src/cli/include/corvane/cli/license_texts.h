#pragma once

// The licence texts, generated at build time from the installed packages' licence files and from
// our own LICENSE file. Each begins with a line break and has every line indented by eight spaces;
// pass it through unindent (commands/license.h) before printing.

namespace corvane::cli {

extern char const corvaneLicense[];
extern char const licenseFmt[];
extern char const licenseGoogleTest[];
// The Mozilla Public License 1.1 in two parts: up to the end of section 3, then the rest.
extern char const licenseHunSpell1[];
extern char const licenseHunSpell2[];
extern char const licenseMD4C[];
extern char const licenseNlohmannJson[];
extern char const licensePCRE2[];
extern char const licenseUriParser[];
extern char const licenseUtfCpp[];
extern char const licenseLibYaml[];
extern char const licenseMimalloc[];

}  // namespace corvane::cli
