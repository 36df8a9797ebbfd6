#include "platform/System.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include "platform/Native.h"

namespace kelo {

using namespace std::chrono;

namespace {

std::string LocaleText(LCTYPE kind) {
    wchar_t text[100] = L"";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, kind, text, std::size(text));
    return Narrow(text);
}

bool ConnectsWithin(const addrinfoW& address, microseconds timeout) {
    const SOCKET client = socket(address.ai_family, address.ai_socktype, address.ai_protocol);
    if (client == INVALID_SOCKET) return false;
    u_long nonBlocking = 1;
    ioctlsocket(client, FIONBIO, &nonBlocking);
    bool connected = connect(client, address.ai_addr, static_cast<int>(address.ai_addrlen)) == 0;
    if (!connected && WSAGetLastError() == WSAEWOULDBLOCK) {
        fd_set writable{1, {client}}, failed = writable;
        timeval wait{static_cast<long>(timeout / 1s), static_cast<long>((timeout % 1s).count())};
        connected = select(0, nullptr, &writable, &failed, &wait) > 0 && failed.fd_count == 0;
    }
    closesocket(client);
    return connected;
}

}  // namespace

void LoadFormatSettings() {
    if (const std::string separator = LocaleText(LOCALE_SDECIMAL); separator.size() == 1) {
        FormatSettings.DecimalSeparator = separator.front();
    }
    if (std::string date = LocaleText(LOCALE_SSHORTDATE); !date.empty()) FormatSettings.ShortDateFormat = date;
    if (std::string time = LocaleText(LOCALE_STIMEFORMAT); !time.empty()) FormatSettings.LongTimeFormat = time;
}

void ShutDownPlatform() {
    native::ReleaseWindowClasses();
    native::ReleaseGraphics();
}

TDateTime Now() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return local_days(year(now.wYear) / now.wMonth / now.wDay) + hours(now.wHour) + minutes(now.wMinute) +
           seconds(now.wSecond) + milliseconds(now.wMilliseconds);
}

std::uint32_t TickCount() {
    return GetTickCount();
}

void SoundBeep() {
    MessageBeep(MB_OK);
}

TRect WorkArea() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return native::FromRect(area);
}

bool CanConnect(const std::string& host, int port, milliseconds timeout) {
    WSADATA sockets;
    if (host.empty() || WSAStartup(MAKEWORD(2, 2), &sockets) != 0) return false;
    const auto deadline = steady_clock::now() + timeout;
    addrinfoW wanted{}, *addresses = nullptr;
    wanted.ai_socktype = SOCK_STREAM;
    bool connected = false;
    if (GetAddrInfoW(Widen(host).c_str(), std::to_wstring(port).c_str(), &wanted, &addresses) == 0) {
        for (const addrinfoW* address = addresses; address && !connected; address = address->ai_next) {
            const auto left = duration_cast<microseconds>(deadline - steady_clock::now());
            connected = left > 0us && ConnectsWithin(*address, left);
        }
        FreeAddrInfoW(addresses);
    }
    WSACleanup();
    return connected;
}

}  // namespace kelo
