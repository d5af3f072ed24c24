// Something that builds or rebuilds its content when asked: editor buttons, rebuilding code and, while the
// game runs, GenerateAtRandomRate call generate().
#pragma once

class Generatable {
  public:
    virtual void generate() = 0;

  protected:
    ~Generatable() = default;
};
