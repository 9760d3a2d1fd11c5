"""Portraits of a coat, for the dialogs that name a guest."""
import numpy as np

from clips import pose_at
from raster import photograph
from shapes import unit, vec

PORTRAIT_SIZE = 256


def posed(model, pose):
    matrices = np.einsum("nb,bij->nij", model.weights, pose.matrices())
    linear = matrices[:, :3, :3]
    points = np.einsum("nij,nj->ni", linear, model.points) + matrices[:, :3, 3]
    return points, unit(np.einsum("nji,nj->ni", np.linalg.inv(linear), model.normals)), model.uvs


def portraits(figure, model, textures):
    pose = pose_at(figure, "Idle", 0)
    pose.look(-3, -8, 7)
    pose.scales["Jaw"][:], pose.turns["Jaw"][0] = 1, 14 * (figure.stance == "bird")
    centre, span = figure.portrait
    x, y = np.meshgrid(*[np.arange(PORTRAIT_SIZE) - (PORTRAIT_SIZE - 1) / 2] * 2)
    rounded_bust = np.clip(PORTRAIT_SIZE / 2 - 2 - np.hypot(x * (y > 0), np.maximum(y, 0)), 0, 1)
    for image in photograph(*posed(model, pose), model.near, textures, vec(centre), span, (5, 16), PORTRAIT_SIZE):
        image[..., 3] *= rounded_bust
        yield image
