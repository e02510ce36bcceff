#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "support/recording_desktop.h"

namespace ledgerdesk::testing {

// The recording desktop of the tests: a dialog shown with no scripted answer
// fails the test (and is cancelled).
class TestDesktop : public RecordingDesktop {
 public:
  explicit TestDesktop(std::filesystem::path driveRoot) : RecordingDesktop(std::move(driveRoot)) {
    OnUnscriptedDialog([](const std::string& dialog) {
      ADD_FAILURE() << dialog << " shown without a scripted answer";
    });
  }
};

}  // namespace ledgerdesk::testing
