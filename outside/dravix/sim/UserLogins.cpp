/*
 * Decides whether a name and password may log in, from what the user tickets say.
 * UserTicketLogin::read first turns each ticket into plain optional values; UserLogins::check then
 * picks the ticket by name and tests password, lock and client kind in that order. The accounts
 * added through addAccount matter only for tickets that carry no digest of their own, so they must
 * be added before such a user can log in.
 */
#include "UserLogins.h"

#include "../protocol/TicketIO.h"
#include "CommandCall.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace dravix {

namespace {

// Reads only the first element. A floating-point number loses its fraction, so 16.9 gives 16, and
// a text value gives nothing.
std::optional<int64_t> numberOf(const KeyValue& kv) {
    if (!kv.present || kv.elements.empty()) return std::nullopt;
    const TicketValue& v = kv.elements.front();
    switch (v.kind) {
    case TicketValue::Kind::Number: return static_cast<int64_t>(v.asDouble());
    case TicketValue::Kind::Int64:
    case TicketValue::Kind::UInt64: return static_cast<int64_t>(v.bits);
    default: return std::nullopt;
    }
}

std::string upper(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold beyond ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

std::string md5HexUpper(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) == 1 &&
                    EVP_DigestUpdate(ctx, bytes.data(), bytes.size()) == 1 && EVP_DigestFinal_ex(ctx, digest, &len) == 1;
    // Freed before the throw so that a failure does not leak the context; freeing null is allowed.
    EVP_MD_CTX_free(ctx);
    if (!ok) throw std::runtime_error("MD5 failed");
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        // High half first: the byte 0xAF becomes "AF", and the 16 digest bytes become 32
        // characters.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xF];
    }
    return out;
}

UserTicketLogin UserTicketLogin::read(int ticketId, const STICKET_ACCESS* ticket) {
    UserTicketLogin login;
    login.ticketId = ticketId;
    login.name = textOf(readKey(ticket, "User/Name"));
    login.digest = textOf(readKey(ticket, "User/Password"));
    if (const auto id = numberOf(readKey(ticket, "User/ID"))) login.userId = static_cast<int>(*id);
    if (const auto level = numberOf(readKey(ticket, "User/AccessLevel"))) login.accessLevel = static_cast<int>(*level);
    login.locked = numberOf(readKey(ticket, "User/Locked")).value_or(0) != 0;
    if (const auto kinds = numberOf(readKey(ticket, "User/ClientKinds"))) login.clientKinds = static_cast<uint32_t>(*kinds);
    return login;
}

// A second account with the same id replaces the first.
void UserLogins::addAccount(const SimUser& user) { accounts_[user.id] = Credentials::make(user); }

bool UserLogins::passwordMatches(const UserTicketLogin& ticket, const std::string& password) const {
    // A digest on the ticket decides alone: if it does not match, even when it is empty, the
    // account is not tried.
    if (ticket.digest) {
        const std::string stored = upper(*ticket.digest);
        const std::string given = md5HexUpper(password);
        // CRYPTO_memcmp needs equal lengths, hence the size test first; its running time does not
        // depend on where the bytes differ.
        return stored.size() == given.size() && CRYPTO_memcmp(stored.data(), given.data(), given.size()) == 0;
    }
    if (!ticket.userId) return false;
    const auto account = accounts_.find(*ticket.userId);
    return account != accounts_.end() && account->second.matches(password);
}

LoginCheck UserLogins::check(const std::vector<UserTicketLogin>& tickets, const std::string& name,
                             const std::string& password, uint32_t clientKind, bool checkKind) const {
    const auto ticket = std::find_if(tickets.begin(), tickets.end(), [&](const UserTicketLogin& t) { return t.name == name; });
    if (ticket == tickets.end()) return {COMERR_UNKNOWN_USER};
    if (!passwordMatches(*ticket, password)) return {COMERR_WRONG_PASSWORD};
    // Tested after the password, so only someone who knows it learns that the user is locked.
    if (ticket->locked) return {COMERR_USER_IS_LOCKED};
    // The kinds are bits, and one shared bit is enough: kind 4 against allowed kinds 3 shares none
    // and is refused.
    if (checkKind && (clientKind & ticket->clientKinds.value_or(DRAVIX_CLIENT_KIND_ALL)) == 0)
        return {COMERR_NO_MATCHINGGUI_TYPE};
    // A user the clients made has the user id ticket id + 1 and starts at level 1.
    return {0, ticket->userId.value_or(ticket->ticketId + 1), ticket->accessLevel.value_or(1), ticket->ticketId};
}

}  // namespace dravix
