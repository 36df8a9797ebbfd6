/*
 * Carries calls to COM objects through IDispatch and translates values on the way. Get, Put and
 * Call all end in Invoke, which finds the member's id with IdOf, writes the arguments with Store,
 * makes the call and reads the result with Load. Store and Load recurse for arrays, so nested
 * values pass too. A failing HRESULT turns into an AutomationError in Check, or through
 * ExceptionInfo when the server raised an exception of its own. References are counted by
 * AutomationObject, and the wrappers Variant and ExceptionInfo free what a call leaves behind,
 * also when something throws.
 */
#include "platform/Automation.h"

#include <cstdio>
#include <utility>

#include "platform/Numbers.h"
#include "platform/Win32.h"

namespace kelo {
namespace {

std::string SystemMessage(HRESULT result) {
    wchar_t text[512];
    // Without FORMAT_MESSAGE_IGNORE_INSERTS a message holding a placeholder such as %1 would look
    // for arguments, and none are passed.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, result, 0,
                                        text, std::size(text), nullptr);
    if (length > 0) return Trim(Narrow({text, length}));
    char code[32];
    // For codes the system has no text for: 0x80020009 would read "Automation error 80020009".
    std::snprintf(code, sizeof code, "Automation error %08lX", static_cast<unsigned long>(result));
    return code;
}

void Check(HRESULT result) {
    if (FAILED(result)) throw AutomationError(SystemMessage(result));
}

// A null BSTR counts as an empty text. The length comes from the string's own prefix, so a zero
// character inside does not end it.
std::string TextOf(BSTR text) {
    return text ? Narrow({text, SysStringLen(text)}) : std::string();
}

// Owns what it holds. It starts as VT_EMPTY, so clearing one that was never filled does nothing; a
// copy would free the same string or object twice.
struct Variant : VARIANT {
    Variant() { VariantInit(this); }
    Variant(const Variant&) = delete;
    ~Variant() { VariantClear(this); }
};
static_assert(sizeof(Variant) == sizeof(VARIANT), "An array of them is passed as the arguments of a call");

// The caller of IDispatch::Invoke must free these three strings. All fields start as zero, and
// SysFreeString ignores null.
struct ExceptionInfo : EXCEPINFO {
    ExceptionInfo() : EXCEPINFO{} {}
    ExceptionInfo(const ExceptionInfo&) = delete;
    ~ExceptionInfo() {
        for (BSTR text : {bstrSource, bstrDescription, bstrHelpFile}) SysFreeString(text);
    }

    std::string Message() {
        // A server may put off filling in the texts until it is asked, so this comes before the
        // description is read.
        if (pfnDeferredFillIn) pfnDeferredFillIn(this);
        const std::string description = Trim(TextOf(bstrDescription));
        // A server may leave scode at zero and report through wCode instead; the text for scode
        // would then speak of success.
        return description.empty() ? SystemMessage(FAILED(scode) ? scode : DISP_E_EXCEPTION) : description;
    }
};

// The target must be freshly initialised: an empty value matches no branch and leaves it VT_EMPTY.
void Store(const AutomationValue& value, VARIANT& target) {
    const auto& stored = value.Stored();
    if (const auto* flag = std::get_if<bool>(&stored)) {
        target.vt = VT_BOOL;
        target.boolVal = *flag ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (const auto* integer = std::get_if<int>(&stored)) {
        target.vt = VT_I4;
        target.lVal = *integer;
    } else if (const auto* number = std::get_if<double>(&stored)) {
        target.vt = VT_R8;
        target.dblVal = *number;
    } else if (const auto* text = std::get_if<std::string>(&stored)) {
        const std::wstring wide = Widen(*text);
        target.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        if (!target.bstrVal) Check(E_OUTOFMEMORY);
        // Set only after the allocation has succeeded, so that a throw leaves an empty variant to
        // be cleared.
        target.vt = VT_BSTR;
    } else if (const auto* object = std::get_if<AutomationObject>(&stored)) {
        target.vt = VT_DISPATCH;
        target.pdispVal = object->Dispatch();
        // Clearing the variant releases the object, so it needs a reference of its own.
        target.pdispVal->AddRef();
    } else if (const auto* elements = std::get_if<AutomationArray>(&stored)) {
        target.parray = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(elements->size()));
        if (!target.parray) Check(E_OUTOFMEMORY);
        // Set before the elements are stored: if one of them throws, clearing the target destroys
        // the array together with those already in it.
        target.vt = VT_ARRAY | VT_VARIANT;
        auto* slot = static_cast<VARIANT*>(target.parray->pvData);
        for (const AutomationValue& element : *elements) Store(element, *slot++);
    }
}

AutomationValue Load(VARIANT& source);

// Reads elements by position, whatever the array's lower bound. A null array gives an empty one,
// and more than one dimension is a type mismatch.
AutomationArray LoadArray(SAFEARRAY* array, VARTYPE type) {
    AutomationArray elements;
    if (!array) return elements;
    if (array->cDims != 1) Check(DISP_E_TYPEMISMATCH);
    elements.reserve(array->rgsabound[0].cElements);
    for (std::size_t i = 0; i < array->rgsabound[0].cElements; ++i) {
        // A plain VARIANT, since it only points into the array and owns nothing. Load then copies
        // the element as it does any other reference.
        VARIANT element;
        element.vt = VT_BYREF | type;
        // With 4-byte integers the third element, i = 2, lies 8 bytes in.
        element.byref = static_cast<char*>(array->pvData) + i * array->cbElements;
        elements.push_back(Load(element));
    }
    return elements;
}

// References are resolved first, then arrays, then the types that AutomationValue stores directly.
// The result holds copies, so the source may be cleared afterwards.
AutomationValue Load(VARIANT& source) {
    Variant converted;
    if (source.vt & VT_BYREF) {
        Check(VariantCopyInd(&converted, &source));
        return Load(converted);
    }
    if (source.vt & VT_ARRAY) return LoadArray(source.parray, source.vt & VT_TYPEMASK);
    switch (source.vt) {
        case VT_EMPTY:
        case VT_NULL: return {};
        case VT_BOOL: return source.boolVal != VARIANT_FALSE;
        case VT_I4: return static_cast<int>(source.lVal);
        case VT_R8: return source.dblVal;
        case VT_BSTR: return TextOf(source.bstrVal);
        case VT_DISPATCH: return AutomationObject(source.pdispVal);
    }
    // Other types become a double, so a 16-bit 7 is loaded as 7.0; what cannot be converted
    // throws. The second Load finds one of the cases above.
    Check(VariantChangeType(&converted, &source, 0, source.vt == VT_UNKNOWN ? VT_DISPATCH : VT_R8));
    return Load(converted);
}

GUID ParseGuid(std::string_view text) {
    GUID guid;
    Check(IIDFromString(Widen(text).c_str(), &guid));
    return guid;
}

// Does not convert. The reference points into the value, which must outlive it.
template <class T>
const T& Expect(const AutomationValue::Storage& value, const char* description) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw AutomationError(std::string("The value is not ") + description);
}

}  // namespace

AutomationObject::AutomationObject(IDispatch* object) : FObject(object) {
    if (FObject) FObject->AddRef();
}

AutomationObject::AutomationObject(const AutomationObject& other) : AutomationObject(other.FObject) {
    FIds = other.FIds;
}

// Takes over the reference without counting; the source is left null and releases nothing.
AutomationObject::AutomationObject(AutomationObject&& other) noexcept
    : FObject(std::exchange(other.FObject, nullptr)), FIds(other.FIds) {}

// The parameter is already a copy or a moved object. After the swap it holds the old pointer and
// releases it on return, which also makes self-assignment harmless.
AutomationObject& AutomationObject::operator=(AutomationObject other) noexcept {
    std::swap(FObject, other.FObject);
    FIds = other.FIds;
    return *this;
}

AutomationObject::~AutomationObject() {
    if (FObject) FObject->Release();
}

AutomationObject AutomationObject::Create(std::string_view classId, std::string_view interfaceId) {
    const GUID wanted = ParseGuid(interfaceId);
    IUnknown* created = nullptr;
    Check(CoCreateInstance(ParseGuid(classId), nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                           reinterpret_cast<void**>(&created)));
    AutomationObject object;
    // The reference that QueryInterface hands out becomes the object's own, so there is no AddRef.
    // The pointer is used as an IDispatch, so the wanted interface must derive from it.
    const HRESULT result = created->QueryInterface(wanted, reinterpret_cast<void**>(&object.FObject));
    // Released before the check, so that a missing interface does not leak the new object.
    created->Release();
    Check(result);
    return object;
}

AutomationObject AutomationObject::As(std::string_view kind) const {
    // Nothing is erased and a map does not move its entries when it grows, so the pointers kept in
    // FIds stay valid as kinds are added.
    static std::map<std::string, MemberIds, std::less<>> kinds;
    auto known = kinds.find(kind);
    if (known == kinds.end()) known = kinds.emplace(kind, MemberIds()).first;
    AutomationObject object = *this;
    object.FIds = &known->second;
    return object;
}

// A member given by id skips the lookup. For an object with a kind, the id found on the first
// object serves all others of that kind, so they must agree on it. Failed lookups are not
// remembered.
std::int32_t AutomationObject::IdOf(AutomationMember member) const {
    if (!member.Name) return member.Id;
    if (FIds) {
        if (const auto known = FIds->find(member.Name); known != FIds->end()) return known->second;
    }
    std::wstring name = Widen(member.Name);
    LPOLESTR names = name.data();
    DISPID id = DISPID_UNKNOWN;
    const HRESULT result = FObject->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
    if (result == DISP_E_UNKNOWNNAME) throw AutomationError(std::string("The object has no member ") + member.Name);
    Check(result);
    if (FIds) FIds->emplace(member.Name, id);
    return id;
}

AutomationValue AutomationObject::Invoke(AutomationMember member, int flags, const AutomationArray& arguments) const {
    if (!FObject) throw AutomationError("There is no object to call");
    const DISPID id = IdOf(member);

    const auto count = static_cast<UINT>(arguments.size());
    std::vector<Variant> reversed(count);
    // Automation expects the last argument first: of three, arguments[0] goes to reversed[2].
    for (UINT i = 0; i < count; ++i) Store(arguments[i], reversed[count - 1 - i]);
    const bool put = flags & DISPATCH_PROPERTYPUT;
    // A property put must pass the new value as a named argument with this id, and it has no
    // result. Value then stays empty, and so does what Invoke returns.
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{reversed.data(), put ? &putId : nullptr, count, put ? 1u : 0u};

    Variant value;
    ExceptionInfo exception;
    const HRESULT result = FObject->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, static_cast<WORD>(flags), &parameters,
                                           put ? nullptr : &value, &exception, nullptr);
    if (result == DISP_E_EXCEPTION) throw AutomationError(exception.Message());
    Check(result);
    return Load(value);
}

AutomationValue AutomationObject::Get(AutomationMember property) const {
    return Invoke(property, DISPATCH_PROPERTYGET, {});
}

AutomationValue AutomationObject::Get(AutomationMember property, const AutomationValue& index) const {
    // Servers may offer an indexed property as a method or as a property, so both flags are set.
    return Invoke(property, DISPATCH_METHOD | DISPATCH_PROPERTYGET, AutomationArray(1, index));
}

void AutomationObject::Put(AutomationMember property, const AutomationValue& value) const {
    // A server may declare a property that takes an object either way, so both are offered.
    const bool object = std::holds_alternative<AutomationObject>(value.Stored());
    Invoke(property, DISPATCH_PROPERTYPUT | (object ? DISPATCH_PROPERTYPUTREF : 0), AutomationArray(1, value));
}

AutomationValue AutomationObject::Call(AutomationMember method) const {
    return Invoke(method, DISPATCH_METHOD, {});
}

AutomationValue AutomationObject::Call(AutomationMember method, const AutomationArray& arguments) const {
    return Invoke(method, DISPATCH_METHOD, arguments);
}

int AutomationObject::Count() const {
    return Get("Count").ToInt();
}

AutomationObject AutomationObject::Item(int position) const {
    return Get("Item", position).ToObject();
}

AutomationValue::AutomationValue(AutomationObject object) {
    // A null object stays an empty value, on which ToObject throws.
    if (object) FValue = std::move(object);
}

int AutomationValue::ToInt() const {
    return Round(ToDouble());
}

// Flags count as 1 or 0. Empty values and texts throw, even a text made of digits.
double AutomationValue::ToDouble() const {
    if (const auto* flag = std::get_if<bool>(&FValue)) return *flag;
    if (const auto* integer = std::get_if<int>(&FValue)) return *integer;
    return Expect<double>(FValue, "a number");
}

// An empty value reads as an empty text, but a number throws and is not formatted.
std::string AutomationValue::ToString() const {
    return IsEmpty() ? std::string() : Expect<std::string>(FValue, "a text");
}

AutomationObject AutomationValue::ToObject() const {
    return Expect<AutomationObject>(FValue, "an object");
}

AutomationArray AutomationValue::ToArray() const {
    return Expect<AutomationArray>(FValue, "an array");
}

}  // namespace kelo
