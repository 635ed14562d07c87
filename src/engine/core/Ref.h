// References that read as empty once their object is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace qm {

/// A slot in the table of living things, and the generation of that slot's tenant.
class Handle {
public:
    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;

    static inline std::vector<uint32_t> generations;
    static inline std::vector<uint32_t> freeSlots;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// The base of everything that a `Ref` can point to. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked() { Expire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle GetHandle() const { return handle; }

protected:
    /// Empties every reference to this ahead of its destructor.
    void Expire();

private:
    Handle handle;
};

[[noreturn]] void ThrowEmpty(const std::type_info& type);

/// The way to store a reference to something that can die. Using an empty one throws.
/// T may be an interface that the tracked object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), handle(target ? HandleOf(*target) : Handle()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty. The pointer is good until the end of the frame.
    T* Get() const { return handle.IsAlive() ? pointer : nullptr; }
    T& operator*() const {
        if (!handle.IsAlive()) ThrowEmpty(typeid(T*));
        return *pointer;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return handle.IsAlive(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static Handle HandleOf(const T& target) {
        if constexpr (std::derived_from<T, Tracked>) {
            return target.GetHandle();
        } else {
            return dynamic_cast<const Tracked&>(target).GetHandle();
        }
    }

    T* pointer = nullptr;
    Handle handle;
};

/// Takes the empty references out of a list.
template <class T>
void DropEmpty(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace qm
