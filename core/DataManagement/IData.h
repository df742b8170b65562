#pragma once

/// Anything a serializer can handle. The classes below say what a back end may do with a type.
class IData {
public:
    virtual ~IData() = default;
};

class ILoadableData : public IData {};
class ISaveableData : public ILoadableData {};
/// Read-only, and the same for all players.
class ITitleData : public ILoadableData {};
/// One player's record.
class IUserData : public ISaveableData {};
