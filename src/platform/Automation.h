// Late-bound COM automation: objects reached through IDispatch, and the values that pass to and from them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct IDispatch;

namespace kelo {

// A call that failed, with the server's own message, or a value that is not of the expected type.
class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A member by name ("Anchor") or by four-character code ("aiAD"_id).
struct AutomationMember {
    constexpr AutomationMember(const char* name) : Name(name) {}
    constexpr explicit AutomationMember(std::int32_t id) : Id(id) {}

    const char* Name = nullptr;
    std::int32_t Id = 0;
};

consteval AutomationMember operator""_id(const char* code, std::size_t length) {
    if (length != 4) throw "A code has four characters";
    return AutomationMember(code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3]);
}

constexpr AutomationMember kDefaultMember{std::int32_t{0}};

class AutomationValue;
using AutomationArray = std::vector<AutomationValue>;

// A counted reference to an object of the server. Every call throws AutomationError when it fails.
class AutomationObject {
public:
    constexpr AutomationObject() = default;
    explicit AutomationObject(IDispatch* object);  // Takes a reference of its own.
    AutomationObject(const AutomationObject& other);
    AutomationObject(AutomationObject&& other) noexcept;
    AutomationObject& operator=(AutomationObject other) noexcept;
    ~AutomationObject();

    // A new object of a class, which must have the given dispatch interface. Both are written "{8-4-4-4-12}".
    static AutomationObject Create(std::string_view classId, std::string_view interfaceId);

    explicit operator bool() const { return FObject != nullptr; }
    IDispatch* Dispatch() const { return FObject; }

    // The same object, declared to be of a kind. A name is looked up once for all objects of one kind, but at
    // every call on an object without a kind: objects of different classes need not agree on their ids.
    AutomationObject As(std::string_view kind) const;

    AutomationValue Get(AutomationMember property) const;
    AutomationValue Get(AutomationMember property, const AutomationValue& index) const;
    void Put(AutomationMember property, const AutomationValue& value) const;
    AutomationValue Call(AutomationMember method) const;
    AutomationValue Call(AutomationMember method, const AutomationArray& arguments) const;

    // Of a collection, whose positions count from 1.
    int Count() const;
    AutomationObject Item(int position) const;

private:
    using MemberIds = std::map<std::string, std::int32_t, std::less<>>;

    std::int32_t IdOf(AutomationMember member) const;
    AutomationValue Invoke(AutomationMember member, int flags, const AutomationArray& arguments) const;

    IDispatch* FObject = nullptr;
    MemberIds* FIds = nullptr;
};

// What a VARIANT can hold. A null object is an empty value. The conversions throw AutomationError on a mismatch.
class AutomationValue {
public:
    using Storage = std::variant<std::monostate, bool, int, double, std::string, AutomationObject, AutomationArray>;

    AutomationValue() = default;
    AutomationValue(bool value) : FValue(value) {}
    AutomationValue(int value) : FValue(value) {}
    AutomationValue(double value) : FValue(value) {}
    AutomationValue(const char* text) : FValue(std::string(text)) {}
    AutomationValue(std::string text) : FValue(std::move(text)) {}
    AutomationValue(AutomationObject object);
    AutomationValue(AutomationArray elements) : FValue(std::move(elements)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(FValue); }
    bool ToBool() const { return ToDouble() != 0; }
    int ToInt() const;
    double ToDouble() const;
    std::string ToString() const;
    AutomationObject ToObject() const;
    AutomationArray ToArray() const;

    const Storage& Stored() const { return FValue; }

private:
    Storage FValue;
};

}  // namespace kelo
