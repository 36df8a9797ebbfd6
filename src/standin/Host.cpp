/*
 * Plays the automation server inside this process: it registers class factories with COM and
 * answers late-bound calls from the table of members. A Factory publishes an Object, which holds a
 * Target saying what it stands for. The client turns a name into an id through GetIDsOfNames, and
 * Invoke finds the member by that id, checks the form of the call and runs its Read or Write.
 * Lookups, calls and creations all pass through Refused, where Host can plan a failure.
 */
#include "standin/Host.h"

#include <bit>

#include "standin/Members.h"

namespace kelo::standin {
namespace {

// The classes whose objects a client makes itself.
struct ClassEntry {
    Kind Makes;
    CLSID Class;
    IID Interface;
};
constexpr ClassEntry kClasses[] = {
    {kApplication,
     {0x9A4BA740, 0xBEBF, 0x4409, {0xB7, 0x87, 0xAC, 0x7A, 0x61, 0x07, 0x71, 0xA6}},
     {0x95CD20AA, 0xAD72, 0x11D3, {0xB0, 0x86, 0x00, 0x10, 0xA4, 0xF5, 0xC3, 0x35}}},
    {kRgbColor,
     {0xF8D6BF8C, 0x0228, 0x4778, {0x96, 0x33, 0x72, 0x5D, 0xC8, 0xC8, 0xBE, 0x6D}},
     {0x95CD20B1, 0xAD72, 0x11D3, {0xB0, 0x86, 0x00, 0x10, 0xA4, 0xF5, 0xC3, 0x35}}},
    {kSaveOptions,
     {0x748C0CF2, 0x3AAB, 0x4EA4, {0x8C, 0xE6, 0xF3, 0xDE, 0x08, 0x0D, 0x7E, 0x97}},
     {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}}},
};

// Counts a round trip and tells whether it is to fail.
bool Refused(HostState& state, std::string_view member = {}) {
    // Refused trips are counted as well. Lookups and creations come without a member name, so a
    // failure planned for a named member leaves them alone.
    ++state.Calls;
    return state.Refuses && state.Refuses(member);
}

// A member with a code packs its letters into the id, the first one highest: "Ab" would give
// 0x4162. Otherwise the high half tells the kind and the low half the place in the table: kind 4
// is bit 2, so entry 5 gets 0x30005. The kind must be a single bit, and the same entry has
// different ids under different kinds.
DISPID IdOf(const Member& member, Kind kind) {
    if (!member.Code) return (std::countr_zero<unsigned>(kind) + 1) << 16 | (&member - Members().data());
    DISPID id = 0;
    for (const char* letter = member.Code; *letter; ++letter) id = id << 8 | *letter;
    return id;
}

HRESULT CheckCall(const Member& member, WORD flags, const DISPPARAMS& parameters) {
    if (flags & DISPATCH_PROPERTYPUT) {
        if (!member.Write) return DISP_E_MEMBERNOTFOUND;
        // Automation passes the new value of a property as one argument named DISPID_PROPERTYPUT.
        const bool named = parameters.cNamedArgs == 1 && parameters.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
        return !named ? DISP_E_PARAMNOTFOUND : parameters.cArgs == 1 ? S_OK : DISP_E_BADPARAMCOUNT;
    }
    if (!(flags & (member.Use == Access::Method ? DISPATCH_METHOD : DISPATCH_PROPERTYGET)))
        return DISP_E_MEMBERNOTFOUND;
    // As the real host: a property with arguments, such as Item, answers only a call that is a method call too.
    if (member.Use == Access::Property && member.Arguments > 0 && !(flags & DISPATCH_METHOD))
        return DISP_E_MEMBERNOTFOUND;
    // The count must match exactly; there are no optional arguments.
    return parameters.cArgs == member.Arguments ? S_OK : DISP_E_BADPARAMCOUNT;
}

template <class Interface>
class Counted : public Interface {
public:
    virtual ~Counted() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID wanted, void** result) override {
        const bool known = wanted == IID_IUnknown || wanted == __uuidof(Interface) || AlsoHas(wanted);
        *result = known ? this : nullptr;
        if (known) AddRef();
        return known ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++FReferences; }
    ULONG STDMETHODCALLTYPE Release() override {
        // Kept in a local variable because the member is gone after the delete.
        const ULONG left = --FReferences;
        if (left == 0) delete this;
        return left;
    }

private:
    virtual bool AlsoHas(REFIID) const { return false; }

    // The first reference belongs to whoever makes the object. A plain counter is enough as long
    // as the objects stay on one apartment's thread.
    ULONG FReferences = 1;
};

class Object final : public Counted<IDispatch> {
public:
    explicit Object(Target target) : Self(std::move(target)) { ++Self.State->LiveObjects; }
    ~Object() override { --Self.State->LiveObjects; }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        ++Self.State->Lookups;
        if (Refused(*Self.State)) return RPC_E_CALL_REJECTED;
        const std::string name = Narrow(names[0]);
        for (const Member& member : Members()) {
            // One name at a time: a request that also asks for argument names finds nothing. Case
            // does not matter.
            if (count != 1 || !(member.Kinds & Self.Is) || _stricmp(member.Name, name.c_str()) != 0) continue;
            ids[0] = IdOf(member, Self.Is);
            return S_OK;
        }
        ids[0] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                     EXCEPINFO* exception, UINT*) override {
        // Looked up before the refusal, which may depend on the name. An unknown id goes in with
        // an empty one.
        const Member* member = MemberWith(id);
        try {
            if (Refused(*Self.State, member ? member->Name : "")) throw std::runtime_error(kRefusal);
            if (!member) return DISP_E_MEMBERNOTFOUND;
            if (const HRESULT fault = CheckCall(*member, flags, *parameters); FAILED(fault)) return fault;
            // Comes after the check of the call's form, so a malformed call on a deleted item
            // still gets its own error code.
            if (Self.Subject && Self.Subject->Deleted) throw std::runtime_error("The item has been deleted");
            if (flags & DISPATCH_PROPERTYPUT) {
                member->Write({Self, *parameters});
            } else {
                VARIANT value = member->Read({Self, *parameters});
                // If the client wants no result, the value is cleared here, or the string or
                // object in it would leak.
                result ? void(*result = value) : void(VariantClear(&value));
            }
            return S_OK;
        } catch (const std::exception& error) {
            if (exception) {
                *exception = {};
                exception->scode = E_FAIL;
                exception->bstrDescription = SysAllocString(Widen(error.what()).c_str());
            }
            return DISP_E_EXCEPTION;
        }
    }

    Target Self;

private:
    const Member* MemberWith(DISPID id) const {
        for (const Member& member : Members()) {
            if (member.Kinds & Self.Is && IdOf(member, Self.Is) == id) return &member;
        }
        return nullptr;
    }

    bool AlsoHas(REFIID wanted) const override {
        for (const ClassEntry& entry : kClasses) {
            if (entry.Makes == Self.Is && entry.Interface == wanted) return true;
        }
        return false;
    }
};

class Factory final : public Counted<IClassFactory> {
public:
    explicit Factory(Target product) : FProduct(std::move(product)) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID wanted, void** result) override {
        *result = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        if (Refused(*FProduct.State)) return RPC_E_CALL_REJECTED;
        // Counts the applications that clients create, whatever interface they ask for.
        if (FProduct.Is == kApplication) ++FProduct.State->Connections;
        IDispatch* object = Publish(FProduct).pdispVal;
        const HRESULT found = object->QueryInterface(wanted, result);
        // Publish gives one reference and QueryInterface adds the client's. Dropping the first
        // leaves the client as owner, or destroys the object if the interface is unknown.
        object->Release();
        return found;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    Target FProduct;
};

}  // namespace

VARIANT Publish(Target target) {
    VARIANT value{};
    value.vt = VT_DISPATCH;
    value.pdispVal = new Object(std::move(target));
    return value;
}

// Accepts objects made here; a null pointer, another type of value or a foreign object throws. The
// reference lasts no longer than the object.
const Target& TargetOf(const VARIANT& argument) {
    const auto* object = argument.vt == VT_DISPATCH ? dynamic_cast<Object*>(argument.pdispVal) : nullptr;
    if (!object) throw std::runtime_error("An object is expected");
    return object->Self;
}

Host::Host() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) throw std::runtime_error("COM does not start");
    Offer();
}

Host::~Host() {
    Withdraw();
    // Objects that a client still holds are not refused by an old plan from here on.
    FState->Refuses = nullptr;
    CoUninitialize();
}

void Host::Offer() {
    // Makes a second call replace the registrations instead of doubling them.
    Withdraw();
    for (const ClassEntry& entry : kClasses) {
        IClassFactory* factory = new Factory({entry.Makes, FState});
        const HRESULT result = CoRegisterClassObject(entry.Class, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                                     &FRegistrations.emplace_back());
        // COM holds its own reference while the class is registered, so revoking it lets the
        // factory go.
        factory->Release();
        if (FAILED(result)) throw std::runtime_error("The stand-in's classes cannot be offered");
    }
}

void Host::Withdraw() {
    for (const DWORD registration : FRegistrations) CoRevokeClassObject(registration);
    FRegistrations.clear();
}

void Host::FailCall(int number) {
    // The counter lives in the lambda and starts now: with 3, two round trips pass, the third
    // fails and later ones pass again. A new plan replaces the old one.
    FState->Refuses = [number](std::string_view) mutable { return --number == 0; };
}

void Host::FailFromCall(int number) {
    // With 3, the third round trip fails and so do those after it.
    FState->Refuses = [number](std::string_view) mutable { return --number <= 0; };
}

void Host::FailMember(std::string name) {
    // Compared with the name in the table, including case, whatever spelling the client looked up.
    FState->Refuses = [name](std::string_view member) { return member == name; };
}

}  // namespace kelo::standin
