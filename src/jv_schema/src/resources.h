/*
 * Declares the embedded text of each built-in document as an externally defined character array.
 * There is one meta-schema per draft from 4 to 2020-12, the vocabulary documents of 2019-09 and
 * 2020-12, and the two OpenAPI meta-schemas.
 */
#pragma once

// The published schema documents, embedded at build time from the pinned npm packages (see the
// module's CMakeLists.txt).

namespace corvane::jv::schema::resources {

// Each array is only declared here, with no bound, so sizeof cannot be applied to it in files that
// include this header.
extern char const draft4_meta_schema[];
extern char const draft6_meta_schema[];
extern char const draft7_meta_schema[];
extern char const draft2019_09_meta_schema[];
extern char const draft2019_09_vocab_applicator[];
extern char const draft2019_09_vocab_content[];
extern char const draft2019_09_vocab_core[];
extern char const draft2019_09_vocab_format[];
extern char const draft2019_09_vocab_meta_data[];
extern char const draft2019_09_vocab_validation[];
extern char const draft2020_12_meta_schema[];
extern char const draft2020_12_vocab_applicator[];
extern char const draft2020_12_vocab_content[];
extern char const draft2020_12_vocab_core[];
extern char const draft2020_12_vocab_format_annotation[];
extern char const draft2020_12_vocab_meta_data[];
extern char const draft2020_12_vocab_unevaluated[];
extern char const draft2020_12_vocab_validation[];
extern char const openapi_30_meta_schema[];
extern char const openapi_31_meta_schema[];

}  // namespace corvane::jv::schema::resources
