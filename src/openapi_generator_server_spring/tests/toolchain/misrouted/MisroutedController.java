package misrouted;

import org.springframework.web.bind.annotation.GetMapping;
import org.springframework.web.bind.annotation.PathVariable;
import org.springframework.web.bind.annotation.RestController;

// Handlers that the route check must refuse: a literal route that takes the requests of a
// templated one, variables bound to the wrong parameters, and a variable bound to none.
@RestController
class MisroutedController {
    @GetMapping("/pets/{petId}")
    void getPet(@PathVariable String petId) {}

    @GetMapping("/pets/Zq0x")
    void getLiteralPet() {}

    @GetMapping("/rooms/{roomId}/doors/{doorId}")
    void getDoor(@PathVariable("doorId") String roomId, @PathVariable("roomId") String doorId) {}

    @GetMapping("/rooms/{roomId}")
    void getRoom() {}
}
