#pragma once

#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Asset;
class Source;
struct AssetFile;
struct TypeInfo;

/// An object, component or asset: something that data can make, fill and call.
class Described : public Tracked {
public:
    const TypeInfo& GetType() const;

    /// Calls the described operation of that name, if there is one that takes no argument.
    bool TryCall(std::string_view operation);

    /// Runs once every field has been read from data. Throw to refuse the data: the error gets file and line.
    virtual void OnLoaded() {}
};

/// One field of a type. A `target` is the `Described` base of the instance, or the struct itself.
struct FieldInfo {
    enum class Form {
        Single,
        Repeated,  ///< every child element of the field's name adds an item
        Children,  ///< every child element that is no other field adds the asset it describes
    };

    std::string name;
    Form form = Form::Single;
    std::function<void(void* target, const Source& source)> read;
    std::function<void(void* target, void* original)> copy;
    std::function<bool(void* target)> isEmpty;

    /// How many numbers the value is (a flag counts as one); 0 when it cannot be animated.
    int numberCount = 0;
    /// Flags and whole numbers.
    bool isDiscrete = false;
    std::function<Vec4(void* target)> getNumbers;
    std::function<void(void* target, Vec4 numbers)> setNumbers;

    float min = -std::numeric_limits<float>::infinity();
    float max = std::numeric_limits<float>::infinity();
    bool isRequired = false;

    FieldInfo& Min(float bound);
    FieldInfo& Max(float bound);
    /// Refuses data that leaves this reference, text or list empty.
    FieldInfo& Required();
};

/// A method that scene data, named messages and animation events may call. It takes one argument or none.
struct OperationInfo {
    std::string name;
    const std::type_info* argument = nullptr;
    std::function<std::any(const Source& source)> readArgument;
    std::function<void(Described& target, const std::any& argument)> invoke;
};

/// What a type's `Describe` listed.
struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    /// Null for a type that is abstract or a plain struct.
    std::unique_ptr<Described> (*create)() = nullptr;
    bool (*isInstance)(const Described& instance) = nullptr;

    /// For an asset with a file format of its own.
    std::shared_ptr<Asset> (*fromFile)(const AssetFile& file) = nullptr;
    std::string_view extension = ".xml";

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;

    /// The type that `RegisterType` made known under that name, or null.
    static const TypeInfo* Find(std::string_view typeName);

    static TypeInfo& Declare(const std::type_info& type);
    static void Register(const TypeInfo& type);

    /// Kept code, which the game does not link, hands its registration to a layer here from a static object.
    /// Answers true, so that it can initialise that object.
    static bool AddKeptTypes(std::string_view layer, void (*registerTypes)());
    /// Runs what `AddKeptTypes` was given for that layer: nothing, unless the program linked kept code.
    static void RegisterKeptTypes(std::string_view layer);
};

}  // namespace engine
