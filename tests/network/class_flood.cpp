// Floods a class view on this machine with what a stranger could send:
// datagrams of every length, half of them beginning like a message, and TCP
// connections that send a few bytes of rubbish or nothing and go, as fast as
// it can for the given seconds. It sends from 127.0.0.2, another sender than
// the pupils' 127.0.0.1 on this machine. Prints how much it sent.
//
// usage: class_flood PORT SECONDS
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: class_flood PORT SECONDS\n");
        return 2;
    }
    sockaddr_in view{};
    view.sin_family = AF_INET;
    view.sin_port = htons(static_cast<std::uint16_t>(std::atoi(argv[1])));
    view.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto* address = reinterpret_cast<const sockaddr*>(&view);
    sockaddr_in stranger{};
    stranger.sin_family = AF_INET;
    stranger.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1);
    const auto* from = reinterpret_cast<const sockaddr*>(&stranger);
    const int udp = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    if (bind(udp, from, sizeof stranger) != 0)
        return 1;
    std::mt19937 draw(38);
    unsigned char junk[1500];
    long datagrams = 0, connections = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    while (std::chrono::steady_clock::now() < end) {
        for (int i = 0; i < 100; ++i) {
            const auto length = static_cast<std::size_t>(draw() % sizeof junk);
            for (std::size_t b = 0; b < length; ++b)
                junk[b] = static_cast<unsigned char>(draw());
            if (draw() % 2 == 0 && length >= 6) {
                const unsigned char header[]
                    = {'K', 'V', 'X', 'C', 1, static_cast<unsigned char>(draw() % 5)};
                std::copy(std::begin(header), std::end(header), junk);
            }
            datagrams += sendto(udp, junk, length, 0, address, sizeof view) >= 0;
        }
        for (int i = 0; i < 10; ++i) {
            const int tcp = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            bind(tcp, from, sizeof stranger);
            connections += connect(tcp, address, sizeof view) == 0 || errno == EINPROGRESS;
            send(tcp, junk, draw() % 64, MSG_NOSIGNAL);
            close(tcp);
        }
    }
    std::printf("%ld datagrams, %ld connections\n", datagrams, connections);
    return 0;
}
