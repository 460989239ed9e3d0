#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Arg.h"

namespace engine {

class MonoBehaviour;

/// The operations of one behaviour class that scenes, Invoke and SendMessage reach by name.
class MethodTableBase {
public:
    /// What an entry does with the argument it is given.
    using Call = std::function<void(MonoBehaviour& target, const Arg& arg)>;
    /// One named operation.
    struct Entry {
        Call call;
        bool takesArgument = false;
    };

    explicit MethodTableBase(std::string className) : className_(std::move(className)) {}

    /// The class name as scenes and the play script spell it ("GameManager").
    const std::string& ClassName() const { return className_; }
    /// The entry of that name, or null.
    const Entry* Find(const std::string& name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }

protected:
    std::string className_;
    std::unordered_map<std::string, Entry> entries_;
};

/// Converts a call-by-name argument to the parameter type of an operation.
template <class P, class V = std::decay_t<P>>
V ArgAs(const Arg& arg) {
    if (const V* value = std::get_if<V>(&arg)) return *value;
    if constexpr (std::is_same_v<V, float>) {
        if (const int* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    } else if constexpr (std::is_same_v<V, int>) {
        if (const float* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
        if (const bool* b = std::get_if<bool>(&arg)) return *b ? 1 : 0;
    } else if constexpr (std::is_same_v<V, bool>) {
        if (const int* i = std::get_if<int>(&arg)) return *i != 0;
    }
    return V{};
}

/// The method table of class T, filled once by T::Methods.
template <class T>
class MethodTable : public MethodTableBase {
public:
    explicit MethodTable(std::string className) : MethodTableBase(std::move(className)) {}

    /// Adds an operation without argument.
    void Add(const std::string& name, void (T::*method)()) {
        entries_[name] = {
            [method](MonoBehaviour& target, const Arg&) { (static_cast<T&>(target).*method)(); }, false};
    }
    /// Adds an operation with one argument (int, float, bool or text).
    template <class P>
    void Add(const std::string& name, void (T::*method)(P)) {
        entries_[name] = {[method](MonoBehaviour& target, const Arg& arg) {
                              (static_cast<T&>(target).*method)(ArgAs<P>(arg));
                          },
                          true};
    }
    /// Adds an operation given as any callable taking the object.
    void AddCall(const std::string& name, std::function<void(T&, const Arg&)> call,
                 bool takesArgument = false) {
        entries_[name] = {
            [call](MonoBehaviour& target, const Arg& arg) { call(static_cast<T&>(target), arg); },
            takesArgument};
    }
    /// Takes over every operation of a base class's table (a subclass's own entries then override them).
    template <class Base>
    void Inherit() {
        for (const auto& [name, entry] : MethodTable<Base>::Get().entries_) entries_.emplace(name, entry);
    }

    /// The table of T, built on first use.
    static const MethodTable<T>& Get() {
        static const MethodTable<T> table = [] {
            MethodTable<T> t(T::kClassName);
            T::Methods(t);
            return t;
        }();
        return table;
    }

    template <class>
    friend class MethodTable;
};

}  // namespace engine

/// Declares, inside a behaviour class, its method table: the class then defines `Methods` in its .cpp.
#define ENGINE_METHODS(Class)                                          \
public:                                                                \
    static constexpr const char* kClassName = #Class;                  \
    static void Methods(::engine::MethodTable<Class>& m);              \
    const ::engine::MethodTableBase* GetMethodTable() const override { \
        return &::engine::MethodTable<Class>::Get();                   \
    }                                                                  \
    const char* ClassName() const override {                           \
        return kClassName;                                             \
    }
