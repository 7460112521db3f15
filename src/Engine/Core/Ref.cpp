/*
 * Words the errors that `Ref` throws when an empty or dead link is followed or a cast fails.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeName.h"

namespace engine::detail {

void ThrowMissingObject(const std::type_info& pointerType, bool wasSet) {
    std::string name = QualifiedTypeName(pointerType);
    // The pointer type is passed because `typeid(T)` would need `T` complete; "Enemy*" becomes
    // "Enemy".
    name.pop_back();  // the star
    throw MissingObjectError(wasSet ? "The linked " + name + " has been destroyed."
                                    : "The link to a " + name + " is empty.");
}

void ThrowInvalidCast(const Object& object, const std::type_info& wanted) {
    throw InvalidCastError("A " + QualifiedTypeName(typeid(object)) + " is not a " +
                           QualifiedTypeName(wanted) + ".");
}

}  // namespace engine::detail
