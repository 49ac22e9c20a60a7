#ifndef VEMO_CORE_WRAP_ADAPTERS_H
#define VEMO_CORE_WRAP_ADAPTERS_H

// Bindings of one shape made from a member function: a table row such as
//   {"getX", getter<Body, &Body::getX>},
// checks the object the call is on, checks the arguments in order, calls, and pushes the
// result and then the values the method gives back through non-const references.
//
// The adapters find how to reach a T through bindingOf((T *) nullptr), declared (never
// defined) next to T by argument-dependent lookup; the type it returns provides:
//   using Type = T;                          the exact class, so a base is never taken by mistake
//   static T *self(lua_State *L);            the checked object, or a Lua error
//   static const int FIRST;                  the index of the first argument
//   check(L, idx, Tag<V>()) / push(L, v)     the conversions of the value types (LuaValues)
// and may declare static const bool SELF_LAST = true to check the arguments before the
// object (a module's functions that have always done so).

#include "runtime.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace vemo
{

// Selects a check by the C++ type it gives.
template <typename V>
struct Tag
{
};

// The conversions every binding shares; a binding overrides one by declaring the same
// check or push again (after `using LuaValues::check;`).
struct LuaValues
{
	static lua_Number check(lua_State *L, int idx, Tag<lua_Number>) { return luaL_checknumber(L, idx); }
	static float check(lua_State *L, int idx, Tag<float>) { return (float) luaL_checknumber(L, idx); }
	static int check(lua_State *L, int idx, Tag<int>) { return (int) luaL_checkinteger(L, idx); }
	// Any value: only nil and false are false.
	static bool check(lua_State *L, int idx, Tag<bool>) { return luax_toboolean(L, idx); }
	static const char *check(lua_State *L, int idx, Tag<const char *>) { return luaL_checkstring(L, idx); }

	static void push(lua_State *L, lua_Number v) { lua_pushnumber(L, v); }
	static void push(lua_State *L, float v) { lua_pushnumber(L, v); }
	static void push(lua_State *L, int v) { lua_pushinteger(L, v); }
	static void push(lua_State *L, bool v) { luax_pushboolean(L, v); }
	static void push(lua_State *L, const char *v) { lua_pushstring(L, v); }
};

template <typename T>
using BindingOf = decltype(bindingOf((T *) nullptr));

namespace adapters
{

// A member function's class, result and parameters, const or not.
template <typename F>
struct Member;

template <typename C, typename R, typename... A>
struct Member<R (C::*)(A...)>
{
	using Result = R;
	using Parameters = std::tuple<A...>;
};

template <typename C, typename R, typename... A>
struct Member<R (C::*)(A...) const> : Member<R (C::*)(A...)>
{
};

// A parameter the method answers through: a reference it may write.
template <typename A>
constexpr bool isOutput = std::is_lvalue_reference<A>::value && !std::is_const<std::remove_reference_t<A>>::value;

template <typename Tuple, size_t... I>
constexpr size_t outputsIn(std::index_sequence<I...>)
{
	return (size_t(0) + ... + (isOutput<std::tuple_element_t<I, Tuple>> ? 1 : 0));
}

// How many of the first n parameters are arguments (not outputs): the Lua index of the
// next argument is FIRST plus that.
template <typename Tuple, size_t... I>
constexpr int argumentsBefore(size_t n, std::index_sequence<I...>)
{
	return (0 + ... + (I < n && !isOutput<std::tuple_element_t<I, Tuple>> ? 1 : 0));
}

template <typename B, typename Parameters, size_t I, typename Values>
void checkArgument(lua_State *L, Values &values)
{
	using A = std::tuple_element_t<I, Parameters>;
	if constexpr (!isOutput<A>)
	{
		constexpr int at = argumentsBefore<Parameters>(I, std::make_index_sequence<std::tuple_size<Parameters>::value>());
		std::get<I>(values) = B::check(L, B::FIRST + at, Tag<std::decay_t<A>>());
	}
}

template <typename B, typename Parameters, size_t I, typename Values>
void pushOutput(lua_State *L, const Values &values)
{
	if constexpr (isOutput<std::tuple_element_t<I, Parameters>>)
		B::push(L, std::get<I>(values));
}

// Whether a binding checks its object after the arguments.
template <typename B, typename = void>
struct SelfLast : std::false_type
{
};

template <typename B>
struct SelfLast<B, std::void_t<decltype(B::SELF_LAST)>> : std::integral_constant<bool, B::SELF_LAST>
{
};

// Catching: the call runs under luax_catchexcept; a getter only reads and goes without.
template <auto f, typename T, typename B, bool catching, size_t... I>
int call(lua_State *L, std::index_sequence<I...>)
{
	using M = Member<decltype(f)>;
	using Parameters = typename M::Parameters;
	using R = typename M::Result;
	T *self = nullptr;
	if constexpr (!SelfLast<B>::value)
		self = B::self(L);
	std::tuple<std::decay_t<std::tuple_element_t<I, Parameters>>...> values;
	// Left to right: an error names the first bad argument, as a hand-written check would.
	(checkArgument<B, Parameters, I>(L, values), ...);
	if constexpr (SelfLast<B>::value)
		self = B::self(L);
	constexpr int outputs = (int) outputsIn<Parameters>(std::index_sequence<I...>());
	if constexpr (std::is_void<R>::value)
	{
		if constexpr (catching)
			luax_catchexcept(L, [&]() { (self->*f)(std::get<I>(values)...); });
		else
			(self->*f)(std::get<I>(values)...);
		(pushOutput<B, Parameters, I>(L, values), ...);
		return outputs;
	}
	else
	{
		R result{};
		if constexpr (catching)
			luax_catchexcept(L, [&]() { result = (self->*f)(std::get<I>(values)...); });
		else
			result = (self->*f)(std::get<I>(values)...);
		B::push(L, result);
		(pushOutput<B, Parameters, I>(L, values), ...);
		return 1 + outputs;
	}
}

template <typename T>
using Checked = BindingOf<T>;

template <typename T>
void assertExact()
{
	static_assert(std::is_same<typename Checked<T>::Type, T>::value,
		"bindingOf must be declared for this very class, not only for a base of it");
}

} // adapters

// Checks the object and every argument, calls, pushes the result and the outputs.
template <typename T, auto f>
int method(lua_State *L)
{
	adapters::assertExact<T>();
	using Parameters = typename adapters::Member<decltype(f)>::Parameters;
	return adapters::call<f, T, adapters::Checked<T>, true>(L,
		std::make_index_sequence<std::tuple_size<Parameters>::value>());
}

// A method of no arguments that answers through its result or its outputs. It only
// reads, and throws nothing: it runs outside luax_catchexcept, as it is called most.
template <typename T, auto f>
int getter(lua_State *L)
{
	adapters::assertExact<T>();
	using Parameters = typename adapters::Member<decltype(f)>::Parameters;
	static_assert(adapters::argumentsBefore<Parameters>(std::tuple_size<Parameters>::value,
					  std::make_index_sequence<std::tuple_size<Parameters>::value>()) == 0,
		"a getter takes no arguments");
	return adapters::call<f, T, adapters::Checked<T>, false>(L,
		std::make_index_sequence<std::tuple_size<Parameters>::value>());
}

// A method that only takes arguments and answers nothing.
template <typename T, auto f>
int setter(lua_State *L)
{
	using M = adapters::Member<decltype(f)>;
	static_assert(std::is_void<typename M::Result>::value, "a setter returns nothing");
	static_assert(adapters::outputsIn<typename M::Parameters>(
					  std::make_index_sequence<std::tuple_size<typename M::Parameters>::value>()) == 0,
		"a setter gives nothing back");
	return method<T, f>(L);
}

// A method that reads its arguments from the stack and pushes its results itself, the
// object left at index 1; it returns the count of its results.
template <typename T, auto run>
int stackMethod(lua_State *L)
{
	adapters::assertExact<T>();
	T *self = adapters::Checked<T>::self(L);
	return (self->*run)(L);
}

// The same with the object removed first, so that the method's arguments start at 1.
template <typename T, auto run>
int argumentsMethod(lua_State *L)
{
	adapters::assertExact<T>();
	T *self = adapters::Checked<T>::self(L);
	lua_remove(L, 1);
	return (self->*run)(L);
}

} // vemo

#endif
