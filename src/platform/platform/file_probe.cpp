/*
 * Keeps one process-wide probe pointer; each ScopedFileProbe installs its probe and restores the
 * previous one, so scopes nest.
 */
#include "platform/file_probe.h"

namespace ledgerdesk {
namespace {

FileProbe* installed = nullptr;

}  // namespace

FileProbe* CurrentFileProbe() { return installed; }

ScopedFileProbe::ScopedFileProbe(FileProbe& probe) : previous_(installed) { installed = &probe; }

ScopedFileProbe::~ScopedFileProbe() { installed = previous_; }

}  // namespace ledgerdesk
