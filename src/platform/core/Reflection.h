#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/core/Assert.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/TypeInfo.h"

namespace engine {

class Asset;
class Collider;
class Component;

template <class V>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

template <class C, class V>
struct MemberField final : FieldInfo {
    V C::*member = nullptr;

    bool Load(Object& target, const nlohmann::json& value, LoadContext& ctx,
              std::string& error) const override {
        return FieldTraits<V>::Load(static_cast<C&>(target).*member, value, ctx, error);
    }
    void Copy(Object& target, const Object& source, const CopyContext& ctx) const override {
        FieldTraits<V>::Copy(static_cast<C&>(target).*member, static_cast<const C&>(source).*member, ctx);
    }
    bool IsUnsetReference(const Object& target) const override {
        if constexpr (IsRef<V>)
            return !(static_cast<const C&>(target).*member);
        else
            return false;
    }
};

/// Handed to a class's static Reflect(): each field is declared once here, for loading and copying.
template <class C>
class FieldList {
public:
    explicit FieldList(TypeInfo& type) : _type(type) {}

    template <class V>
    FieldList& Add(const char* name, V C::*member, uint32_t flags = SceneData) {
        INK_ASSERT(!(flags & Required) || IsRef<V>, "only a reference field can be required");
        auto f = std::make_unique<MemberField<C, V>>();
        f->name = name;
        f->flags = flags;
        f->member = member;
        _type.fields.push_back(std::move(f));
        return *this;
    }

private:
    TypeInfo& _type;
};

/// Builds the TypeInfo of T once; used by INK_REGISTER and INK_TEMPLATE_OBJECT.
template <class T>
struct TypeBuilder {
    /// Describes T and enters it in the registry under its name.
    static const TypeInfo& Build(std::string_view qualifiedName) {
        const TypeInfo& info = Describe(qualifiedName);
        TypeRegistry::Register(info);
        return info;
    }

    /// Describes T without entering it in the registry. Template bases need this: every argument
    /// makes a class of its own with no name that scene data could use, and registering them all
    /// under the template's spelling would make them collide.
    static const TypeInfo& Describe(std::string_view qualifiedName) {
        static TypeInfo info;
        info.name = std::string(qualifiedName);
        auto colon = info.name.rfind("::");
        info.shortName = colon == std::string::npos ? info.name : info.name.substr(colon + 2);
        if constexpr (!std::is_same_v<T, Object>) info.base = &T::Super::StaticType();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.create = []() -> Object* { return new T(); };
        if constexpr (std::is_base_of_v<Component, T>) {
            info.isComponent = true;
            if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>)
                info.hooks |= HookFrame;
            if constexpr (!std::is_same_v<decltype(&T::OnAfterFrame), void (Component::*)()>)
                info.hooks |= HookAfterFrame;
            if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>)
                info.hooks |= HookPhysicsStep;
            if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> ||
                          !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)> ||
                          !std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>)
                info.hooks |= HookTrigger;
        }
        if constexpr (std::is_base_of_v<Asset, T>) info.isAsset = true;
        if constexpr (HasReflect<T>) {
            FieldList<T> list(info);
            T::Reflect(list);
        }
        info.allFields.clear();
        if (info.base) info.allFields = info.base->allFields;
        for (const auto& field : info.fields) info.allFields.push_back(field.get());
        return info;
    }
};

}  // namespace engine

#define INK_CONCAT_INNER(a, b) a##b
#define INK_CONCAT(a, b) INK_CONCAT_INNER(a, b)

/// Declares a reflected class; place it first in the class body. Base is the direct reflected base.
#define INK_OBJECT(Type, Base)                                                                               \
public:                                                                                                      \
    using Super = Base;                                                                                      \
    static const ::engine::TypeInfo& StaticType();                                                           \
    const ::engine::TypeInfo& GetType() const override {                                                     \
        return StaticType();                                                                                 \
    }                                                                                                        \
    template <class>                                                                                         \
    friend struct ::engine::TypeBuilder;                                                                     \
                                                                                                             \
private:

/// Declares a reflected class template (a generic base such as Singleton<T>); place it first in the
/// class body. Each instantiation gets its own TypeInfo, built on first use in the header, so no
/// INK_REGISTER is needed; it is never entered in the registry, so only its registered subclasses
/// can be named by scene data.
#define INK_TEMPLATE_OBJECT(Type, Base)                                                                      \
public:                                                                                                      \
    using Super = Base;                                                                                      \
    static const ::engine::TypeInfo& StaticType() {                                                          \
        static const ::engine::TypeInfo& info = ::engine::TypeBuilder<Type>::Describe(#Type);                \
        return info;                                                                                         \
    }                                                                                                        \
    const ::engine::TypeInfo& GetType() const override {                                                     \
        return StaticType();                                                                                 \
    }                                                                                                        \
    template <class>                                                                                         \
    friend struct ::engine::TypeBuilder;                                                                     \
                                                                                                             \
private:

/// Registers a reflected class; place it in the class's source file, at global scope.
#define INK_REGISTER(Type)                                                                                   \
    const ::engine::TypeInfo& Type::StaticType() {                                                           \
        static const ::engine::TypeInfo& info = ::engine::TypeBuilder<Type>::Build(#Type);                   \
        return info;                                                                                         \
    }                                                                                                        \
    namespace {                                                                                              \
    [[maybe_unused]] const bool INK_CONCAT(inkRegistered, __COUNTER__) = (Type::StaticType(), true);         \
    }
