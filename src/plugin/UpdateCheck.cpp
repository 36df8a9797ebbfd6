#include "plugin/UpdateCheck.h"

#include <random>

#include "platform/System.h"
#include "ui/Folders.h"
#include "ui/FormState.h"
#include "ui/Translation.h"

namespace kelo {

using namespace std::chrono;

namespace {

constexpr char kSection[] = "Updates", kKey[] = "CheckDay";
constexpr days kQuietDays{5};
constexpr seconds kConnectTimeout{2};

// Records today as the day of the check when one is due.
bool TakeDueCheck() {
    const auto storedDay = [] { return IniReadString(kCommonSettingsFile, kSection, kKey, ""); };
    const TDateTime now = Now();
    // No day, or one that cannot be read, lies long ago.
    if (const auto day = ParseDate(storedDay()); day && floor<days>(abs(now - *day)) <= kQuietDays) return false;

    const std::string today = FormatDateTime(FormatSettings.ShortDateFormat, now);
    IniWriteString(kCommonSettingsFile, kSection, kKey, today);
    if (storedDay() == today) return true;
    // Where the day cannot be stored, every tool would end in a probe; one in a hundred does.
    std::random_device random;
    return std::uniform_int_distribution(0, 99)(random) == 0;
}

}  // namespace

void CheckForUpdates(bool force, const UpdateServer& server) {
    // Nothing may escape: the check runs after every tool. A day that cannot be kept makes no probe unless forced, or
    // every tool would wait for the network.
    bool due = false, connected = false;
    try {
        due = TakeDueCheck();
    } catch (const std::exception&) {
    }
    if (!due && !force) return;
    try {
        connected = CanConnect(server.Host, server.Port, kConnectTimeout);
    } catch (const std::exception&) {
    }
    if (!connected && force) ShowError("Bad internet connection. Cannot connect to server.");
}

}  // namespace kelo
