{{methodAnnotations}} void {{methodName}}() {
    // ADD YOUR CODE HERE
}
