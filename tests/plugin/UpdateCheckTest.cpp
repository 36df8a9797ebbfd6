/*
 * Runs CheckForUpdates against a socket listening on this machine and tells from its queue of
 * waiting connections whether a probe went out. The fixture opens the socket and fills Server with
 * its port; a test then makes its calls and asks WasProbed. Each test closes Listener itself,
 * since the destructor only ends Winsock.
 */
#include "plugin/UpdateCheck.h"

#include <winsock2.h>

#include "platform/Files.h"
#include "platform/System.h"
#include "support/GuiTest.h"
#include "ui/Folders.h"

namespace kelo {

namespace {

// Listens on loopback.
struct UpdateCheck : GuiTest {
    UpdateCheck() {
        WSADATA sockets;
        WSAStartup(MAKEWORD(2, 2), &sockets);
        Listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int size = sizeof address;
        bind(Listener, reinterpret_cast<sockaddr*>(&address), size);
        // The address asks for port 0, so bind picks a free one; getsockname writes it back for
        // Server.
        getsockname(Listener, reinterpret_cast<sockaddr*>(&address), &size);
        listen(Listener, 1);
        // With no connection waiting, accept now fails at once; a blocking socket would hang
        // WasProbed where no probe is expected.
        u_long nonBlocking = 1;
        ioctlsocket(Listener, FIONBIO, &nonBlocking);
        Server = {"127.0.0.1", ntohs(address.sin_port)};
    }

    ~UpdateCheck() override { WSACleanup(); }

    // Takes one waiting connection off the queue, so a later call asks about a later probe. When
    // none waits, accept gives INVALID_SOCKET, closesocket fails on it and the answer is false.
    bool WasProbed() const { return closesocket(accept(Listener, nullptr, nullptr)) == 0; }

    SOCKET Listener;
    UpdateServer Server;
};

std::string DayFromToday(int days) {
    return FormatDateTime(FormatSettings.ShortDateFormat, Now() + std::chrono::days(days));
}

}  // namespace

TEST_F(UpdateCheck, ProbesFromTheSixthDayOn) {
    const std::pair<std::string, bool> cases[] = {{"", true},
                                                  {"not a date", true},
                                                  {DayFromToday(-6), true},
                                                  {DayFromToday(-5), false},
                                                  {DayFromToday(30), true}};
    for (const auto& [stored, due] : cases) {
        WriteSetting(kCommonSettingsFile, "Updates", "CheckDay", stored);
        CheckForUpdates(false, Server);
        EXPECT_EQ(WasProbed(), due) << stored;
        // A check that was due leaves today's date behind; one that was not leaves the stored text
        // as it was.
        EXPECT_EQ(ReadSetting(kCommonSettingsFile, "Updates", "CheckDay"), due ? DayFromToday(0) : stored);
    }
    closesocket(Listener);
}

TEST_F(UpdateCheck, ADayThatCannotBeKeptMakesFewToolsWaitForTheNetwork) {
    ForceDirectoriesPath(kCommonSettingsFile);  // a folder where the file would be
    int probes = 0;
    for (int call = 0; call < 50; ++call) {
        CheckForUpdates(false, Server);
        probes += WasProbed();
    }
    // One call in a hundred probes: six or more of fifty has a chance of about two in a million.
    EXPECT_LE(probes, 5);
    closesocket(Listener);
}

TEST_F(UpdateCheck, OnlyAForcedCheckReportsAServerThatIsNotThere) {
    EXPECT_TRUE(MessagesOf([&] { CheckForUpdates(true, Server); }).empty());
    EXPECT_TRUE(WasProbed());

    // From here on the port refuses connections.
    closesocket(Listener);
    WriteSetting(kCommonSettingsFile, "Updates", "CheckDay", "");
    EXPECT_TRUE(MessagesOf([&] { CheckForUpdates(false, Server); }).empty());
    EXPECT_EQ(MessagesOf([&] { CheckForUpdates(true, Server); }).size(), 1u);
}

}  // namespace kelo
