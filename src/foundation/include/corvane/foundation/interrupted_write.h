#pragma once

// What SIGINT and SIGTERM do to a file being written (ReplacementFile): the temporary file beside
// its target is removed, and the process then ends by the signal as it would have (a shell reports
// 128 + its number). The target keeps its old content, as for any failed write.

namespace corvane {

// Installs the handlers; a signal the process ignores, as a job started in the background ignores
// SIGINT, stays ignored. Called once, from the main thread, before any file is written.
void removeTemporaryFileOnInterrupt();

}  // namespace corvane
