// The vehicle kinds of road sorting, stored by number. Every player has the Van; the others are
// introduced by their bonus level.
#pragma once

#include <cstdint>

#include "engine/scene/field_codec.h"

namespace RoadSort {

// The numbers are written out because stored data refers to them: changing or reusing one would
// turn saved vehicles into other kinds. A new kind takes a free number and also needs an entry in
// the PP_ENUM list below, or carBodyTypeName() reports it as "Unknown". A zeroed value reads as
// Unknown.
enum class CarBodyType : int32_t {
    Unknown = 0,
    Van = 1,
    Police = 2,
    Bike = 3,
    MotorBike = 4,
    Scooter = 5,
    Sleigh = 6,
    Rickshaw = 7,
    Vespa = 8,
    Bulldozer = 9,
    PickUpTruck = 10,
    Ambulance = 11,
    FireFighter = 12,
    GolfCart = 13,
    FormulaOne = 14,
    Sedan = 15,
    Lambo = 16,
    Taxi = 17,
    VintageCar = 18,
    Jeep = 19,
    Truck = 20,
    BulletTrain = 21,
    Locomotive = 22,
    TrainWagon = 23,
    DoubleDecker = 24,
    Tram = 25,
    RaceCar = 26,
    Stickman = 27,
    Camel = 28,
    Test = 29,
};

// Numbered separately from CarBodyType, so the two must not be cast into each other: Stickman is 1
// here but 27 there, and 1 there is the Van.
enum class PedestrianBodyType : int32_t { Unknown = 0, Stickman = 1, Robber = 2, DressedStickman = 3 };

// The stored name of a body type ("Van"); "Unknown" for values outside the list.
const char* carBodyTypeName(CarBodyType type);
// The same lookup over the pedestrian list, with the same "Unknown" for a number such as 4 that
// has no entry.
const char* pedestrianBodyTypeName(PedestrianBodyType type);

}  // namespace RoadSort

// The name lookup scans this list, which covers the values 0 to 29 with one entry each. Each
// string matches its enumerator's spelling; a changed string changes what carBodyTypeName()
// returns.
PP_ENUM(RoadSort::CarBodyType, {RoadSort::CarBodyType::Unknown, "Unknown"},
        {RoadSort::CarBodyType::Van, "Van"}, {RoadSort::CarBodyType::Police, "Police"},
        {RoadSort::CarBodyType::Bike, "Bike"}, {RoadSort::CarBodyType::MotorBike, "MotorBike"},
        {RoadSort::CarBodyType::Scooter, "Scooter"}, {RoadSort::CarBodyType::Sleigh, "Sleigh"},
        {RoadSort::CarBodyType::Rickshaw, "Rickshaw"}, {RoadSort::CarBodyType::Vespa, "Vespa"},
        {RoadSort::CarBodyType::Bulldozer, "Bulldozer"}, {RoadSort::CarBodyType::PickUpTruck, "PickUpTruck"},
        {RoadSort::CarBodyType::Ambulance, "Ambulance"}, {RoadSort::CarBodyType::FireFighter, "FireFighter"},
        {RoadSort::CarBodyType::GolfCart, "GolfCart"}, {RoadSort::CarBodyType::FormulaOne, "FormulaOne"},
        {RoadSort::CarBodyType::Sedan, "Sedan"}, {RoadSort::CarBodyType::Lambo, "Lambo"},
        {RoadSort::CarBodyType::Taxi, "Taxi"}, {RoadSort::CarBodyType::VintageCar, "VintageCar"},
        {RoadSort::CarBodyType::Jeep, "Jeep"}, {RoadSort::CarBodyType::Truck, "Truck"},
        {RoadSort::CarBodyType::BulletTrain, "BulletTrain"},
        {RoadSort::CarBodyType::Locomotive, "Locomotive"}, {RoadSort::CarBodyType::TrainWagon, "TrainWagon"},
        {RoadSort::CarBodyType::DoubleDecker, "DoubleDecker"}, {RoadSort::CarBodyType::Tram, "Tram"},
        {RoadSort::CarBodyType::RaceCar, "RaceCar"}, {RoadSort::CarBodyType::Stickman, "Stickman"},
        {RoadSort::CarBodyType::Camel, "Camel"}, {RoadSort::CarBodyType::Test, "Test"})

PP_ENUM(RoadSort::PedestrianBodyType, {RoadSort::PedestrianBodyType::Unknown, "Unknown"},
        {RoadSort::PedestrianBodyType::Stickman, "Stickman"},
        {RoadSort::PedestrianBodyType::Robber, "Robber"},
        {RoadSort::PedestrianBodyType::DressedStickman, "DressedStickman"})
