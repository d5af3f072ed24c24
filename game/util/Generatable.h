// Something that builds or rebuilds its content when generate() is called, as GenerateAtRandomRate does
// while the game runs.
#pragma once

class Generatable {
  public:
    virtual void generate() = 0;

  protected:
    ~Generatable() = default;
};
